#pragma once

#include "game/simulations/entities/entity_definition.h"

namespace velk
{
    // The values, tooltips and effect aliases of actions.
    // Read from its ".action_data_source" file. So far its level count; the
    // other fields come with the action definitions.
    class action_data_source_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::action_data_source;

        action_data_source_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        // The number of levels of the abilities and buffs that use it
        // ("level_count", 1 when absent).
        u64 level_count = 1;
    };
} // namespace velk
