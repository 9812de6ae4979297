#include "engine/gui/layout/window_layout.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_shapes.h"
#include "engine/utility/assert.h"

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

    void serialize(serializer& s, window_layout& layout)
    {
        bool has_area = layout.horizontal_alignment == horizontal_alignment::left &&
                        layout.vertical_alignment == vertical_alignment::top;
        if (s.is_reading())
        {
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
