#include "engine/rendering/fonts/font_alignment.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view font_alignment_to_string(font_alignment value)
    {
        switch (value)
        {
        case font_alignment::left:
            return "left";
        case font_alignment::center:
            return "center";
        case font_alignment::right:
            return "right";
        case font_alignment::top_left:
            return "top_left";
        case font_alignment::top_center:
            return "top_center";
        case font_alignment::top_right:
            return "top_right";
        case font_alignment::bottom_left:
            return "bottom_left";
        case font_alignment::bottom_center:
            return "bottom_center";
        case font_alignment::bottom_right:
            return "bottom_right";
        case font_alignment::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
