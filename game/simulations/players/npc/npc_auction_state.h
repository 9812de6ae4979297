#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/time/simulation_tick.h"

#include <array>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;

    // One playable player's bid in an auction.
    struct npc_auction_player_bid_state
    {
        i32 influence_points = 0;
        // The player's last bid increase; none before the first.
        simulation_tick bid_increase_tick;

        friend bool operator==(const npc_auction_player_bid_state&, const npc_auction_player_bid_state&) = default;
    };

    // "influence_points" (left out when 0), "bid_increase_tick" (left out when none).
    void serialize(serializer& s, npc_auction_player_bid_state& state);

    // The auction an NPC runs: which of its auctions, at which reward level,
    // since when, for how long, and the bids of the ten playable players.
    // Copies go to the NPC's history and to the event listener.
    struct npc_auction_state
    {
        static constexpr i32 no_reward_level = 2147483647;
        static constexpr u64 bid_state_count = 10;

        u64 auction_definition_index = 0;
        i32 reward_level = no_reward_level;
        simulation_tick start_tick;
        // Seconds of bidding.
        f32 duration = 0.f;
        std::array<npc_auction_player_bid_state, bid_state_count> player_bid_states{};

        // The bid of the playable player at the index with the player's
        // auction bonus towards the NPC, never below 0; 0 without a player.
        i32 get_effective_bid(const simulation& simulation, const player& npc, player_index index) const;
        // The share of the duration that has passed, in [0, 1]; 1 when the
        // duration is not above 0.
        f32 get_progress(const simulation& simulation) const;
        // The playable players with instant wins; without any, those with
        // the highest effective bid above 0. In playable-player order.
        std::vector<player_index> get_winning_player_indices(const simulation& simulation, const player& npc) const;
        // The playable players still in the game that did not win.
        std::vector<player_index> get_penalized_player_indices(const simulation& simulation, const player& npc) const;

        friend bool operator==(const npc_auction_state&, const npc_auction_state&) = default;
    };

    // "auction_definition_index", "reward_level" and "start_tick" (each left
    // out when invalid), "duration", "player_bid_states" (exactly ten).
    void serialize(serializer& s, npc_auction_state& state);
    // F(index) + the level + the start tick (as stored) + F(duration) + the
    // bids' (points + tick) times their index + 1.
    u32 make_checksum(const npc_auction_state& state);
} // namespace velk
