#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class player_research;
    struct player_home_planet_definition;
    class unit;

    // The player's home planet: the unit that stands for the player's home,
    // none when it has none. It is cleared when that planet leaves the
    // player. So far the record; how a home planet is chosen and what it
    // gives come with the player territory.
    class player_home_planet
    {
      public:
        unit* get_home_planet() const { return _home_planet; }
        void set_home_planet(unit* planet)
        {
            _home_planet = planet;
            _has_had_home_planet = _has_had_home_planet || planet != nullptr;
        }
        // Whether a home planet was ever set: only a player that had one can
        // lose the game by losing it.
        bool has_had_home_planet() const { return _has_had_home_planet; }
        // A unit left the player: the home planet is cleared when it is that unit.
        void on_unit_left_player(const unit& left)
        {
            if (_home_planet == &left)
            {
                _home_planet = nullptr;
            }
        }

        // The index of the faction's home-planet level in force.
        u64 get_current_level() const { return _current_level; }
        // Walks the levels from the last to the first and takes the first
        // whose research is met now; 0 when none is. Called when the player
        // is set up and when its research completes a subject.
        void update_current_level(const player_home_planet_definition& definition, const player_research& research);

        // Read and written with the player as the planet's id, the flag and
        // the level beside it.
        unit* _home_planet = nullptr;
        bool _has_had_home_planet = false;
        u64 _current_level = 0;
    };
} // namespace velk
