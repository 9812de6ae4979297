#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // Which scale factor turns the unscaled pixel sizes of GUI data into
    // screen pixels.
    enum class dpi_source : u32
    {
        user_interface = 0,
        current_display_size = 1,
        count = 2,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view dpi_source_to_string(dpi_source value);

    inline std::string_view to_string(dpi_source value)
    {
        return dpi_source_to_string(value);
    }
} // namespace velk
