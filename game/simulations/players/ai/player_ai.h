#pragma once

#include "game/simulations/time/simulation_tick.h"

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;
    class simulation;

    // The computer player that may play a player. So far its switches and the
    // two passes the tick runs; the decisions come with the computer players.
    class player_ai
    {
      public:
        bool is_enabled() const { return _is_enabled; }
        void set_is_enabled(simulation&, bool is_enabled) { _is_enabled = is_enabled; }

        u32 get_difficulty() const { return _difficulty; }
        u32 get_behavior() const { return _behavior; }
        void set_difficulty_and_behavior(simulation&, u32 difficulty, u32 behavior)
        {
            _difficulty = difficulty;
            _behavior = behavior;
        }

        // The first pass, safe to run in parallel with other players' first
        // passes; true when the second pass is needed.
        bool update_pass_0(simulation&) { return false; }
        // The second pass, run serially.
        void update_pass_1(simulation&) {}

        bool is_trace_activity_enabled = false;
        // When the computer player may first give a planet an invulnerable
        // starbase item; set the first time the player loses a planet.
        simulation_tick add_planet_invulnerable_starbase_item_start_tick;
        bool is_debug_overlay_enabled = false;

        // "is_enabled", "difficulty", "behavior".
        friend void serialize(serializer& s, player_ai& ai);
        // b(enabled) + the difficulty + the behavior.
        friend u32 make_checksum(const player_ai& ai);

      private:
        bool _is_enabled = false;
        u32 _difficulty = 0;
        u32 _behavior = 0;
    };

    void serialize(serializer& s, player_ai& ai);
    u32 make_checksum(const player_ai& ai);
} // namespace velk
