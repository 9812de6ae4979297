#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/npc_rewards/npc_reward_definition.h"
#include "game/simulations/time/simulation_tick.h"

#include <vector>

namespace velk
{
    class player;
    class serializer;
    struct npc_uniforms;

    // The running metal or crystal market of the NPC that holds it: where
    // its demand stands, what was traded since it last moved, and who holds
    // exclusive use of it.
    struct npc_asset_market_state
    {
        static constexpr i32 invalid_demand_level = 2147483647;

        // Index into the uniforms' demand levels.
        i32 demand_level = invalid_demand_level;
        simulation_tick last_demand_level_change_tick;
        // Amount bought minus amount sold since the demand last moved.
        f32 accumulated_delta = 0.f;
        std::vector<player*> exclusive_players;
        // The reward that granted the exclusive use.
        resource_ptr<npc_reward_definition> exclusive_reward_def;
        // Kept after the exclusive use stops.
        simulation_tick exclusivity_expiry_tick;

        // A new market at the uniforms' initial demand level.
        static npc_asset_market_state make(const npc_uniforms& uniforms);

        // Field by field, the reward by its id.
        friend bool operator==(const npc_asset_market_state& a, const npc_asset_market_state& b)
        {
            return a.demand_level == b.demand_level &&
                   a.last_demand_level_change_tick == b.last_demand_level_change_tick &&
                   a.accumulated_delta == b.accumulated_delta && a.exclusive_players == b.exclusive_players &&
                   a.exclusive_reward_def.get_id() == b.exclusive_reward_def.get_id() &&
                   a.exclusivity_expiry_tick == b.exclusivity_expiry_tick;
        }
    };

    // "demand_level", "last_demand_level_change_tick" (left out when none),
    // "accumulated_delta" (not finite a reader error), "exclusive_players"
    // (by id), "exclusive_reward_def" (by id, left out when none; an id that
    // names no loaded reward is a reader error) and "exclusivity_expiry_tick"
    // (left out when none).
    void serialize(serializer& s, npc_asset_market_state& state);
    // The demand level + the change tick as stored + F(accumulated delta) +
    // the position-weighted ids of the exclusive players + the text checksum
    // of the reward's id + the expiry tick as stored.
    u32 make_checksum(const npc_asset_market_state& state);

    // The exotic market an NPC runs: it holds nothing that changes.
    struct npc_exotic_market_state
    {
        friend bool operator==(const npc_exotic_market_state&, const npc_exotic_market_state&) = default;
    };

    // Written as an empty object.
    void serialize(serializer& s, npc_exotic_market_state& state);
} // namespace velk
