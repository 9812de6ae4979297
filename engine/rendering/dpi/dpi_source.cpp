#include "engine/rendering/dpi/dpi_source.h"

#include "engine/utility/assert.h"

namespace velk
{
    std::string_view dpi_source_to_string(dpi_source value)
    {
        switch (value)
        {
        case dpi_source::user_interface:
            return "user_interface";
        case dpi_source::current_display_size:
            return "current_display_size";
        case dpi_source::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }
} // namespace velk
