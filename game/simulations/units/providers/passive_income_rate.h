#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_type.h"

namespace velk
{
    class unit;

    // The unit's current passive income of the asset, never below 0; the
    // unit's definition must have a passive income part. The unit's own
    // income modifiers come with the unit modifiers.
    f32 get_passive_income_rate(const unit& unit, asset_type type);
} // namespace velk
