#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class simulation;
    class unit;

    // What a human player lets the game do for it. The automation comes with the players.
    class player_automation
    {
      public:
        void auto_upgrade_planet_tracks(simulation&) {}
        // Whether unspent ability points of the listed units are spent automatically.
        bool is_auto_spend_ability_points_enabled() const { return _is_auto_spend_ability_points_enabled; }
        void set_auto_spend_ability_points_enabled(bool is_enabled)
        {
            _is_auto_spend_ability_points_enabled = is_enabled;
        }
        const std::vector<unit*>& get_units() const { return _units; }

      private:
        bool _is_auto_spend_ability_points_enabled = false;
        std::vector<unit*> _units;
    };
} // namespace velk
