#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/destination.h"

namespace velk
{
    class unit;

    // What a launched torpedo is made with.
    struct torpedo_params
    {
        // The launching unit.
        unit* source_unit = nullptr;
        destination target_destination;
        // Kept by the new torpedo; its meaning comes with the weapons.
        f32 value = 0.f;
        f32 enable_steering_time_offset = 0.f;
        bool can_retarget = false;
    };
} // namespace velk
