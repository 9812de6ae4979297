#include "engine/rendering/billboards/billboard_anchor.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view billboard_anchor_to_string(billboard_anchor value)
    {
        switch (value)
        {
        case billboard_anchor::center:
            return "center";
        case billboard_anchor::center_left:
            return "center_left";
        case billboard_anchor::center_right:
            return "center_right";
        case billboard_anchor::top:
            return "top";
        case billboard_anchor::top_left:
            return "top_left";
        case billboard_anchor::top_right:
            return "top_right";
        case billboard_anchor::bottom:
            return "bottom";
        case billboard_anchor::bottom_left:
            return "bottom_left";
        case billboard_anchor::bottom_right:
            return "bottom_right";
        case billboard_anchor::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
