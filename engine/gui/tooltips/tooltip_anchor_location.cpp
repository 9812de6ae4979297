#include "engine/gui/tooltips/tooltip_anchor_location.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view tooltip_anchor_location_to_string(tooltip_anchor_location value)
    {
        switch (value)
        {
        case tooltip_anchor_location::top_left:
            return "top_left";
        case tooltip_anchor_location::top_right:
            return "top_right";
        case tooltip_anchor_location::top_center:
            return "top_center";
        case tooltip_anchor_location::bottom_left:
            return "bottom_left";
        case tooltip_anchor_location::bottom_right:
            return "bottom_right";
        case tooltip_anchor_location::bottom_center:
            return "bottom_center";
        case tooltip_anchor_location::center_left:
            return "center_left";
        case tooltip_anchor_location::center_right:
            return "center_right";
        case tooltip_anchor_location::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
