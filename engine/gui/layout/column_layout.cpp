#include "engine/gui/layout/column_layout.h"

#include "engine/gui/layout/dpi_scaling.h"

#include <algorithm>

namespace velk
{
    rect column_layout::get_column_rect(const rect& area, u64 index) const
    {
        const f32 scale = get_actual_dpi_scale();
        const u64 before = std::min<u64>(index, column_widths.size());
        i32 offset = 0;
        for (u64 i = 0; i < before; ++i)
        {
            offset += scale_rounded_up(column_widths[i], scale);
        }
        const i32 width = index < column_widths.size() ? scale_rounded_up(column_widths[index], scale)
                                                       : std::max(0, area.right - area.left - offset);
        return rect(area.left + offset, area.top, area.left + offset + width, area.bottom);
    }
} // namespace velk
