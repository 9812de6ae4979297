#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class unit;

    // The unit's current maximum linear speed from its physics move limits;
    // 0 for a unit without physics.
    f32 get_unit_max_linear_speed(const unit& moving);
} // namespace velk
