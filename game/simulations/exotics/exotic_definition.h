#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/research/research_prerequisites.h"

namespace velk
{
    // An exotic resource, as a player's exotic factories build it.
    // Read from its ".exotic" file; the excavation comes with its own
    // subsystem.
    class exotic_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::exotic;

        exotic_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "ai_trade_value", "factory_build_time" and "factory_build_price"
        // (required; the time finite), "factory_build_prerequisites" (left
        // out when empty).
        void serialize(serializer& s) override;
        void make_checksum(u32& checksum) const override;
        // A build time and price amounts not below 0; the prerequisites
        // name research subjects.
        void validate(entity_definition_validation_params& params) const override;

        // What one unit of the exotic is worth to a computer player in a
        // trade.
        f32 ai_trade_value = 0.f;
        // Seconds one factory takes to build one, before its modifiers.
        f32 factory_build_time = 0.f;
        asset_values factory_build_price;
        // Research the player needs before a queued build progresses.
        research_prerequisites factory_build_prerequisites;
    };
} // namespace velk
