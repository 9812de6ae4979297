#include "engine/math/mean_and_standard_deviation.h"

#include "engine/math/math_functions.h"

namespace velk
{
    mean_and_standard_deviation compute_mean_and_standard_deviation(std::span<const f32> values)
    {
        if (values.empty())
        {
            return {};
        }
        const f32 scale = 1.f / static_cast<f32>(values.size());
        f32 sum = 0.f;
        for (const f32 value : values)
        {
            sum += value;
        }
        const f32 mean = sum * scale;
        f32 squared_sum = 0.f;
        for (const f32 value : values)
        {
            const f32 difference = value - mean;
            squared_sum += difference * difference;
        }
        return {mean, checked_sqrt(squared_sum * scale)};
    }
} // namespace velk
