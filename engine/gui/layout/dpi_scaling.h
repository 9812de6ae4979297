#pragma once

#include "engine/math/int2.h"
#include "engine/rendering/dpi/dpi_source.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    // The pixel length of value x scale: the product in single precision,
    // rounded up (toward positive infinity); a product outside the 32-bit
    // range gives -2147483648.
    i32 scale_rounded_up(i32 value, f32 scale);

    // The same rounded down (toward negative infinity).
    i32 scale_rounded_down(i32 value, f32 scale);

    // The user-interface scale of the actual DPI.
    f32 get_actual_dpi_scale();

    // Width and height at the actual scale, rounded up.
    int2 get_dpi_scaled_size(i32 width, i32 height);

    // Width and height at the actual scale, rounded down.
    int2 get_dpi_scaled_size_rounded_down(i32 width, i32 height);

    // A pixel length back in unscaled pixels: divided by the source's scale
    // and rounded up; unchanged when the scale is within 0.0001 of zero.
    i32 get_dpi_unscaled_length(i32 length, dpi_source source);
} // namespace velk
