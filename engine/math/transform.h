#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"

namespace velk
{
    // A position and a rotation whose rows are the x, y and z axes.
    struct transform
    {
        float3 position;
        float3x3 rotation;

        friend bool operator==(const transform&, const transform&) = default;
    };
} // namespace velk
