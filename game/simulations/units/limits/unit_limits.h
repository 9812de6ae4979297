#pragma once

#include "game/simulations/units/limits/unit_limits_definition.h"

namespace velk
{
    class player;
    class unit;
    class unit_definition;

    // The scope a gravity well's limits count in: star when its primary
    // fixture is a star, planet otherwise (also without fixtures).
    unit_limits_scope get_gravity_well_kind(const unit& gravity_well);

    namespace unit_limits
    {
        // Whether the player may not get one more unit of the definition in
        // the gravity well under its limits of the scope (star or planet):
        // for each limited tag of the definition, the player's units with
        // the tag there (and on their way there) plus those staged for
        // creation there reach the limit. Never with "ignore_unit_limits".
        bool is_scoped_limit_reached(const player& player, const unit_definition& definition, const unit& gravity_well,
                                     unit_limits_scope scope);
    } // namespace unit_limits
} // namespace velk
