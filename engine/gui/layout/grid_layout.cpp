#include "engine/gui/layout/grid_layout.h"

#include "engine/gui/layout/dpi_scaling.h"
#include "engine/gui/window.h"
#include "engine/rendering/dpi/dpi_manager.h"

namespace velk
{
    namespace
    {
        i32 get_unscaled_extent(i32 count, i32 margin, i32 cell, i32 spacing)
        {
            i32 extent = 2 * margin;
            if (count > 0)
            {
                extent += count * cell + (count - 1) * spacing;
            }
            return extent;
        }

        // The start and length of one axis of a cell rect, already scaled.
        void get_cell_axis(i32 origin, i32 margin, i32 cell, i32 spacing, i32 index, i32 span, i32& start, i32& length)
        {
            start = origin + margin + (cell + spacing) * index;
            length = cell * span;
            if (span > 1)
            {
                length += (span - 1) * spacing;
            }
        }
    } // namespace

    i32 grid_layout::get_width(i32 columns) const
    {
        const i32 extent = get_unscaled_extent(columns, margin.x, cell_size.x, spacing.x);
        return scale_rounded_up(extent, dpi_manager::get().get_scale(dpi_source));
    }

    int2 grid_layout::get_size(i32 columns, i32 rows) const
    {
        const f32 scale = dpi_manager::get().get_scale(dpi_source);
        return {scale_rounded_up(get_unscaled_extent(columns, margin.x, cell_size.x, spacing.x), scale),
                scale_rounded_up(get_unscaled_extent(rows, margin.y, cell_size.y, spacing.y), scale)};
    }

    rect grid_layout::get_cell_rect(int2 origin, int2 cell, int2 span, bool round_cells_down) const
    {
        const f32 scale = get_actual_dpi_scale();
        const int2 scaled_cell = round_cells_down ? get_dpi_scaled_size_rounded_down(cell_size.x, cell_size.y)
                                                  : get_dpi_scaled_size(cell_size.x, cell_size.y);
        i32 left = 0;
        i32 width = 0;
        get_cell_axis(origin.x, scale_rounded_up(margin.x, scale), scaled_cell.x, scale_rounded_up(spacing.x, scale),
                      cell.x, span.x, left, width);
        i32 top = 0;
        i32 height = 0;
        get_cell_axis(origin.y, scale_rounded_up(margin.y, scale), scaled_cell.y, scale_rounded_up(spacing.y, scale),
                      cell.y, span.y, top, height);
        return rect(left, top, left + width, top + height);
    }

    void grid_layout::place_window(const window& parent, window& w) const
    {
        const rect& parent_area = parent.get_area();
        w.set_area(get_cell_rect({parent_area.left, parent_area.top}, w.get_layout_grid_coord(), {1, 1}, false));
        w.update_children_areas();
    }
} // namespace velk
