#pragma once

#include "engine/math/float3.h"

#include <gtest/gtest.h>

namespace velk::testing
{
    // Expects every component of actual within tolerance of expected.
    inline void expect_near(const float3& actual, const float3& expected, f32 tolerance = 1e-6f)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
} // namespace velk::testing
