#pragma once

#include "engine/math/rect.h"
#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    // Columns side by side in an area, with unscaled widths.
    struct column_layout
    {
        std::vector<i32> column_widths;

        // The area of the column at index, after the scaled widths of the
        // columns before it; a column past the last takes the rest of the
        // area (none when the columns already fill it).
        rect get_column_rect(const rect& area, u64 index) const;
    };
} // namespace velk
