#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // t mapped linearly from the range [r, s] onto the values [a, b] (r to a,
    // s to b), then clamped between a and b whichever is smaller. An empty
    // range (r equal to s) asserts and gives a.
    f32 remap_clamped(f32 t, f32 r, f32 s, f32 a, f32 b);
} // namespace velk
