#include "engine/gui/panels/split_panel_orientation.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view split_panel_orientation_to_string(split_panel_orientation value)
    {
        switch (value)
        {
        case split_panel_orientation::vertical:
            return "vertical";
        case split_panel_orientation::horizontal:
            return "horizontal";
        case split_panel_orientation::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
