#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/entities/entity_definition.h"
#include "game/simulations/players/economy/asset_type.h"

#include <optional>
#include <span>
#include <string_view>

namespace velk
{
    class player;
    class simulation;

    // What kind of thing an NPC reward gives.
    enum class npc_reward_type : u32
    {
        ship_component = 0,
        starbase_component = 1,
        planet_component = 2,
        random_ship_component = 3,
        assets = 4,
        exotics = 5,
        random_exotics = 6,
        random_assets_and_exotics = 7,
        send_raid_action = 8,
        ability = 9,
        asset_market_exclusive_use = 10,
        spawn_units = 11,
        alliance = 12,
        player_modifiers = 13,
        count = 14,
    };

    std::string_view to_string(npc_reward_type type);

    // Whether using a reward needs a target.
    enum class npc_reward_targeting_type : u32
    {
        untargeted = 0,
        unit_targeted = 1,
    };

    // Exclusive use of the metal or crystal market for a while.
    struct npc_reward_exclusive_market
    {
        velk::asset_type asset_type = velk::asset_type::metal;
        // Seconds.
        f32 duration = 0.f;
    };

    // What an NPC gives a player.
    // Read from its ".npc_reward" file. So far its type and the exclusive
    // market use; its other fields come with its own subsystem.
    class npc_reward_definition : public entity_definition
    {
      public:
        static constexpr velk::entity_type entity_type = velk::entity_type::npc_reward;

        npc_reward_definition(const resource_id& id, const resource_address& address);

        velk::entity_type get_entity_type() const override { return entity_type; }
        // "type" (by name, default "assets"), "exclusive_market" (left out
        // when none): "asset_type" (metal or crystal, else a reader error)
        // and "duration" (finite and >= 0, else a reader error).
        void serialize(serializer& s) override;
        // The type, the exclusive market's asset type and F(duration).
        void make_checksum(u32& checksum) const override;

        // Raids and spawned units need a unit target, the other kinds none;
        // an ability reward targets as its ability does, which comes with the
        // ability rewards: none here.
        std::optional<npc_reward_targeting_type> get_reward_targeting_type() const;

        // Gives the reward to the players from the NPC. So far exclusive use
        // of a market; what the other kinds give comes with the rewards' own
        // subsystem.
        void apply(simulation& simulation, std::span<player* const> players, player& npc) const;

        npc_reward_type type = npc_reward_type::assets;
        std::optional<npc_reward_exclusive_market> exclusive_market;
    };
} // namespace velk
