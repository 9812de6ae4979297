#pragma once

#include "engine/math/line_segment.h"

namespace velk
{
    // The points within radius of the axis segment.
    struct capsule
    {
        line_segment axis;
        f32 radius = 0.f;

        friend bool operator==(const capsule&, const capsule&) = default;
    };
} // namespace velk
