#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity_definition.h"

namespace velk
{
    // An exotic resource.
    // Read from its ".exotic" file; its other fields come with its own subsystem.
    class exotic_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::exotic;

        exotic_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;

        // What one unit of the exotic is worth to a computer player in a
        // trade.
        f32 ai_trade_value = 0.f;
    };
} // namespace velk
