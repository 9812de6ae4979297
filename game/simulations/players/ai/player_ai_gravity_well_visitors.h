#pragma once

#include "engine/utility/integer_types.h"

#include <limits>
#include <vector>

namespace velk
{
    class player;
    class unit;

    // The visitors a computer player hands to the outward walk over gravity
    // wells (player_units::visit_units_from_gravity_well). Each is called
    // with a well and its walk distance and answers whether the walk goes on
    // through that well.

    // Collects the nearest planets of the computer player: a well whose first
    // fixture is no planet, or an unowned one, lets the walk through; the
    // player's own planet is collected when none is yet or it is not farther
    // than the best so far, and stops the walk there; another player's planet
    // lets the walk through only under a cease-fire with that player, or at
    // the start well.
    class nearest_own_planets_visitor
    {
      public:
        nearest_own_planets_visitor(const player& ai_player, const unit* start_gravity_well)
            : _ai_player(ai_player), _start_gravity_well(start_gravity_well)
        {
        }

        bool operator()(unit& gravity_well, f64 walk_distance);

        const std::vector<unit*>& get_planets() const { return _planets; }

      private:
        const player& _ai_player;
        const unit* _start_gravity_well;
        std::vector<unit*> _planets;
        f64 _best_distance = std::numeric_limits<f64>::max();
    };

    // Notes whether the walk saw a planet of another playable player with
    // whom the computer player holds no cease-fire; it never lets the walk
    // through.
    class enemy_planet_seen_visitor
    {
      public:
        explicit enemy_planet_seen_visitor(const player& ai_player) : _ai_player(ai_player) {}

        bool operator()(unit& gravity_well, f64 walk_distance);

        bool is_enemy_planet_seen() const { return _is_enemy_planet_seen; }

      private:
        const player& _ai_player;
        bool _is_enemy_planet_seen = false;
    };
} // namespace velk
