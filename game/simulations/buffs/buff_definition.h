#pragma once

#include "game/simulations/entities/entity_definition.h"

namespace velk
{
    // A buff that changes units while it lasts.
    // Read from its ".buff" file; its fields come with its own subsystem.
    class buff_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::buff;

        buff_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;
    };
} // namespace velk
