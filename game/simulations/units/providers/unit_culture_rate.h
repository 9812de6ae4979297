#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class unit;

    // The culture the unit spreads now: its provider's base rate once its
    // owner meets the provider's research, else 0; never below 0. The unit's
    // definition must have a culture provider part. The unit's own culture
    // modifier comes with the unit modifiers.
    f32 get_unit_culture_rate(const unit& unit);
} // namespace velk
