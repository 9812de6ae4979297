#pragma once

namespace velk
{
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

        // Read and written with the player as the planet's id, and the flag
        // beside it.
        unit* _home_planet = nullptr;
        bool _has_had_home_planet = false;
    };
} // namespace velk
