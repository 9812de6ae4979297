#include "engine/gui/layout/dpi_scaling.h"

#include "engine/rendering/dpi/dpi_manager.h"

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        i32 to_i32_or_min(f32 rounded)
        {
            // 2^31 is exact in single precision; NaN fails both comparisons.
            if (rounded >= -2147483648.f && rounded < 2147483648.f)
            {
                return static_cast<i32>(rounded);
            }
            return std::numeric_limits<i32>::min();
        }
    } // namespace

    i32 scale_rounded_up(i32 value, f32 scale)
    {
        const f32 product = static_cast<f32>(value) * scale;
        return to_i32_or_min(std::ceil(product));
    }

    i32 scale_rounded_down(i32 value, f32 scale)
    {
        const f32 product = static_cast<f32>(value) * scale;
        return to_i32_or_min(std::floor(product));
    }

    f32 get_actual_dpi_scale()
    {
        return dpi_manager::get().get_scale(dpi_source::user_interface);
    }

    int2 get_dpi_scaled_size(i32 width, i32 height)
    {
        const f32 scale = get_actual_dpi_scale();
        return {scale_rounded_up(width, scale), scale_rounded_up(height, scale)};
    }

    int2 get_dpi_scaled_size_rounded_down(i32 width, i32 height)
    {
        const f32 scale = get_actual_dpi_scale();
        return {scale_rounded_down(width, scale), scale_rounded_down(height, scale)};
    }

    i32 get_dpi_unscaled_length(i32 length, dpi_source source)
    {
        const f32 scale = dpi_manager::get().get_scale(source);
        if (std::fabs(scale) < 0.0001f)
        {
            return length;
        }
        return to_i32_or_min(std::ceil(static_cast<f32>(length) / scale));
    }
} // namespace velk
