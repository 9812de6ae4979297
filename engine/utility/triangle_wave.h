#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // Rises from 0 to 1 over the first half of each period and falls back to
    // 0 over the second; 0 when the period is not above 0. For blinking and
    // pulsing visuals.
    f32 triangle_wave(f32 period, f32 time);
} // namespace velk
