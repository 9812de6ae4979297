#pragma once

#include "engine/utility/integer_types.h"

#include <span>

namespace velk
{
    struct mean_and_standard_deviation
    {
        f32 mean = 0.f;
        f32 standard_deviation = 0.f;
    };

    // The mean and the population standard deviation (the square root of the
    // mean squared difference from the mean). No values give 0 and 0.
    mean_and_standard_deviation compute_mean_and_standard_deviation(std::span<const f32> values);
} // namespace velk
