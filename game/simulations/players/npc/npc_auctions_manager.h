#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;

    // Decides when and where the game's one auction runs: the NPCs that can
    // hold auctions, the NPC whose auction runs now, and the earliest time
    // of the next start.
    class npc_auctions_manager
    {
      public:
        // Fixed at the game start, in NPC-list order.
        std::vector<player*> _all_auction_players;
        player* _active_auction_player = nullptr;
        // Simulated seconds.
        f64 next_auction_time = 0.0;

        // now plus the cooldown of the current NPC level (a draw between the
        // range's ends unless they meet); now with no cooldowns.
        static f64 make_next_auction_time(simulation& simulation, f64 now);
        // Every NPC with an initial home planet and an auction candidate
        // joins the list; the next auction is due after the first cooldown.
        void setup(simulation& simulation);
        // Picks an NPC able to start (one draw), then one of its auctions by
        // weight (one draw), and starts it.
        bool try_start_random_auction(simulation& simulation, std::optional<u64> required_detection_player_count);
        // Starts the NPC's auction at the index when its state allows.
        void start_auction(simulation& simulation, player& npc, u64 auction_index);
        // Drops the running auction without reward or penalty.
        void stop_active_auction();
        // The periodic step: ends a finished auction, starts the next one
        // when it is due.
        void update(simulation& simulation);

        void reset() { *this = {}; }

        // F(next time) + the active NPC's id + the ids of the auction NPCs,
        // weighted by position.
        u32 make_checksum() const;
    };

    // "all_auction_players" (ids), "active_auction_player"
    // (left out when none), "next_auction_time" (finite).
    void serialize(serializer& s, npc_auctions_manager& manager);
} // namespace velk
