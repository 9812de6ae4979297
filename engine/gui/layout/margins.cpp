#include "engine/gui/layout/margins.h"

#include "engine/gui/layout/dpi_scaling.h"
#include "engine/serialization/serialize.h"

#include <algorithm>

namespace velk
{
    i32 margins::get_dpi_scaled_left() const
    {
        return scale_rounded_up(left, get_actual_dpi_scale());
    }

    i32 margins::get_dpi_scaled_top() const
    {
        return scale_rounded_up(top, get_actual_dpi_scale());
    }

    i32 margins::get_dpi_scaled_right() const
    {
        return scale_rounded_up(right, get_actual_dpi_scale());
    }

    i32 margins::get_dpi_scaled_bottom() const
    {
        return scale_rounded_up(bottom, get_actual_dpi_scale());
    }

    rect margins::deflate_rect_dpi_scaled(const rect& area) const
    {
        const i32 new_left = area.left + get_dpi_scaled_left();
        const i32 new_top = area.top + get_dpi_scaled_top();
        const i32 new_right = std::max(area.right - get_dpi_scaled_right(), new_left);
        const i32 new_bottom = std::max(area.bottom - get_dpi_scaled_bottom(), new_top);
        return rect(new_left, new_top, new_right, new_bottom);
    }

    rect margins::inflate_rect_scaled(const rect& area, f32 scale) const
    {
        const i32 new_left = area.left - scale_rounded_up(left, scale);
        const i32 new_top = area.top - scale_rounded_up(top, scale);
        const i32 new_right = std::max(area.right + scale_rounded_up(right, scale), new_left);
        const i32 new_bottom = std::max(area.bottom + scale_rounded_up(bottom, scale), new_top);
        return rect(new_left, new_top, new_right, new_bottom);
    }

    void serialize(serializer& s, margins& value)
    {
        serialize_i32_with_default(s, "left", value.left, 0);
        serialize_i32_with_default(s, "top", value.top, 0);
        serialize_i32_with_default(s, "right", value.right, 0);
        serialize_i32_with_default(s, "bottom", value.bottom, 0);
    }
} // namespace velk
