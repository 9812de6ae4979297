#pragma once

#include "engine/math/int2.h"
#include "engine/math/rect.h"
#include "engine/rendering/dpi/dpi_source.h"

namespace velk
{
    class window;

    // Places equal cells in rows and columns, in unscaled pixels.
    struct grid_layout
    {
        // Before the first and after the last cell.
        int2 margin;
        // Between neighbouring cells.
        int2 spacing;
        int2 cell_size;
        // The scale of get_width and get_size.
        velk::dpi_source dpi_source = dpi_source::user_interface;

        // The scaled width of the given number of columns with the margins.
        i32 get_width(i32 columns) const;
        // The scaled size of the given numbers of columns and rows.
        int2 get_size(i32 columns, i32 rows) const;

        // The area of the cell (column, row) spanning (columns, rows) cells
        // at the actual scale, from origin; the cell size is rounded down
        // when asked, everything else up.
        rect get_cell_rect(int2 origin, int2 cell, int2 span, bool round_cells_down) const;

        // Puts the window in its grid cell, counted from the parent area's
        // top-left corner, and lays out its children there.
        void place_window(const window& parent, window& w) const;
    };
} // namespace velk
