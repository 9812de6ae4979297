#pragma once

#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/players/economy/asset_type.h"

#include <optional>

namespace velk
{
    // Exclusive use of the metal or crystal market for a while.
    struct npc_reward_exclusive_market
    {
        velk::asset_type asset_type = velk::asset_type::metal;
        // Seconds.
        f32 duration = 0.f;
    };

    // What an NPC gives a player.
    // Read from its ".npc_reward" file. So far the exclusive market use;
    // its other fields come with its own subsystem.
    class npc_reward_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::npc_reward;

        npc_reward_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "exclusive_market" (left out when none): "asset_type" (metal or
        // crystal, else a reader error) and "duration" (finite and >= 0, else
        // a reader error).
        void serialize(serializer& s) override;
        // Adds the exclusive market's asset type and F(duration).
        void make_checksum(u32& checksum) const override;

        std::optional<npc_reward_exclusive_market> exclusive_market;
    };
} // namespace velk
