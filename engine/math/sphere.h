#pragma once

#include "engine/math/float3.h"

namespace velk
{
    struct sphere
    {
        float3 center;
        f32 radius = 0.f;

        friend bool operator==(const sphere&, const sphere&) = default;
    };
} // namespace velk
