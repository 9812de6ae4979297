#include "engine/gui/layout/window_layout.h"

#include "engine/gui/layout/dpi_scaling.h"
#include "engine/gui/layout/reflected_layout_enum_value.h"
#include "engine/reflection/reflected_integer_value.h"
#include "engine/reflection/reflected_object.h"
#include "engine/reflection/reflected_object_value.h"
#include "engine/rendering/dpi/dpi_manager.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/assert.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    std::string_view horizontal_alignment_to_string(horizontal_alignment value)
    {
        switch (value)
        {
        case horizontal_alignment::center:
            return "center";
        case horizontal_alignment::left:
            return "left";
        case horizontal_alignment::right:
            return "right";
        case horizontal_alignment::stretch:
            return "stretch";
        case horizontal_alignment::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    std::string_view vertical_alignment_to_string(vertical_alignment value)
    {
        switch (value)
        {
        case vertical_alignment::center:
            return "center";
        case vertical_alignment::top:
            return "top";
        case vertical_alignment::bottom:
            return "bottom";
        case vertical_alignment::stretch:
            return "stretch";
        case vertical_alignment::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    namespace
    {
        // One axis of a layout: the alignment reduced to where the window
        // sits, with its design size and its two margins.
        enum class axis_alignment
        {
            center,
            leading,
            trailing,
            stretch,
            invalid,
        };

        axis_alignment get_axis_alignment(horizontal_alignment value)
        {
            switch (value)
            {
            case horizontal_alignment::center:
                return axis_alignment::center;
            case horizontal_alignment::left:
                return axis_alignment::leading;
            case horizontal_alignment::right:
                return axis_alignment::trailing;
            case horizontal_alignment::stretch:
                return axis_alignment::stretch;
            case horizontal_alignment::count:
                break;
            }
            return axis_alignment::invalid;
        }

        axis_alignment get_axis_alignment(vertical_alignment value)
        {
            switch (value)
            {
            case vertical_alignment::center:
                return axis_alignment::center;
            case vertical_alignment::top:
                return axis_alignment::leading;
            case vertical_alignment::bottom:
                return axis_alignment::trailing;
            case vertical_alignment::stretch:
                return axis_alignment::stretch;
            case vertical_alignment::count:
                break;
            }
            return axis_alignment::invalid;
        }

        i32 get_extent(axis_alignment alignment, i32 size, i32 leading_margin, i32 trailing_margin, f32 scale)
        {
            i32 extent = scale_rounded_up(size, scale);
            if (alignment != axis_alignment::center)
            {
                extent += scale_rounded_up(leading_margin + trailing_margin, scale);
            }
            return extent;
        }

        // The start and end of the window on one axis of the parent.
        struct axis_span
        {
            i32 low = 0;
            i32 high = 0;
        };

        axis_span place_on_axis(axis_alignment alignment, bool is_count, i32 parent_low, i32 parent_high, i32 extent,
                                i32 leading_margin, i32 trailing_margin, f32 deflate_scale)
        {
            i32 origin = 0;
            switch (alignment)
            {
            case axis_alignment::center:
                origin = (parent_high - parent_low) / 2 - extent / 2 + parent_low;
                break;
            case axis_alignment::leading:
            case axis_alignment::stretch:
                origin = parent_low;
                break;
            case axis_alignment::trailing:
                origin = parent_high - extent;
                break;
            case axis_alignment::invalid:
                if (is_count)
                {
                    VELK_ASSERT(false);
                }
                break;
            }
            if (alignment == axis_alignment::center)
            {
                leading_margin = 0;
                trailing_margin = 0;
            }
            axis_span span;
            span.low = origin + std::min(scale_rounded_up(leading_margin, deflate_scale), extent);
            span.high = std::max(origin + extent - scale_rounded_up(trailing_margin, deflate_scale), span.low);
            return span;
        }
    } // namespace

    i32 window_layout::get_horizontal_extent() const
    {
        return get_extent(get_axis_alignment(horizontal_alignment), width, margins.left, margins.right,
                          dpi_manager::get().get_scale(dpi_source));
    }

    i32 window_layout::get_vertical_extent() const
    {
        return get_extent(get_axis_alignment(vertical_alignment), height, margins.top, margins.bottom,
                          dpi_manager::get().get_scale(dpi_source));
    }

    rect window_layout::compute_area(const rect& parent) const
    {
        const axis_alignment horizontal = get_axis_alignment(horizontal_alignment);
        const axis_alignment vertical = get_axis_alignment(vertical_alignment);
        const i32 extent_x =
            horizontal == axis_alignment::stretch ? parent.right - parent.left : get_horizontal_extent();
        const i32 extent_y = vertical == axis_alignment::stretch ? parent.bottom - parent.top : get_vertical_extent();
        const f32 scale = get_actual_dpi_scale();
        const axis_span x = place_on_axis(horizontal, horizontal_alignment == horizontal_alignment::count, parent.left,
                                          parent.right, extent_x, margins.left, margins.right, scale);
        const axis_span y = place_on_axis(vertical, vertical_alignment == vertical_alignment::count, parent.top,
                                          parent.bottom, extent_y, margins.top, margins.bottom, scale);
        return rect(x.low, y.low, x.high, y.high);
    }

    std::shared_ptr<reflected_value> make_shared_reflected_margins_value(std::string name, const margins& value)
    {
        auto sides = std::make_shared<reflected_object>();
        sides->add_value(std::make_shared<reflected_int_value>("left", &value.left));
        sides->add_value(std::make_shared<reflected_int_value>("right", &value.right));
        sides->add_value(std::make_shared<reflected_int_value>("top", &value.top));
        sides->add_value(std::make_shared<reflected_int_value>("bottom", &value.bottom));
        return make_shared_reflected_object_value_with_text(std::move(name), std::move(sides), [&value] {
            return fmt::format("{}, {}, {}, {}", value.left, value.top, value.right, value.bottom);
        });
    }

    std::shared_ptr<reflected_value> window_layout::reflect(std::string name, const window_layout& layout)
    {
        auto fields = std::make_shared<reflected_object>();
        fields->add_value(make_shared_reflected_margins_value("margins", layout.margins));
        fields->add_value(std::make_shared<reflected_int_value>("width", &layout.width));
        fields->add_value(std::make_shared<reflected_int_value>("height", &layout.height));
        fields->add_value(make_shared_read_only_enum_value("horizontal_alignment", &layout.horizontal_alignment));
        fields->add_value(make_shared_read_only_enum_value("vertical_alignment", &layout.vertical_alignment));
        return make_shared_reflected_object_value(std::move(name), std::move(fields));
    }

    void serialize(serializer& s, window_layout& layout)
    {
        bool has_area = layout.horizontal_alignment == horizontal_alignment::left &&
                        layout.vertical_alignment == vertical_alignment::top;
        if (s.is_reading())
        {
            has_area = false;
            s.get_reader().read_presence("area", has_area);
        }
        else
        {
            s.get_writer().write_presence("area", has_area);
        }

        if (has_area)
        {
            rect area;
            if (!s.is_reading())
            {
                area = rect(layout.margins.left, layout.margins.top, layout.margins.left + layout.width,
                            layout.margins.top + layout.height);
            }
            serialize_rect(s, "area", area);
            if (s.is_reading())
            {
                layout.horizontal_alignment = horizontal_alignment::left;
                layout.vertical_alignment = vertical_alignment::top;
                layout.margins = {area.left, area.top, 0, 0};
                layout.width = area.right - area.left;
                layout.height = area.bottom - area.top;
            }
        }
        else
        {
            serialize_with_default(s, "margins", layout.margins, margins{});
            serialize_i32_with_default(s, "width", layout.width, 0);
            serialize_i32_with_default(s, "height", layout.height, 0);
            serialize_with_default(s, "horizontal_alignment", layout.horizontal_alignment,
                                   horizontal_alignment::stretch);
            serialize_with_default(s, "vertical_alignment", layout.vertical_alignment, vertical_alignment::stretch);
        }
        serialize_with_default(s, "dpi_source", layout.dpi_source, dpi_source::user_interface);
    }
} // namespace velk
