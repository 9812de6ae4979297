#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The three assets of the economy.
    enum class asset_type : u32
    {
        credits = 0,
        metal = 1,
        crystal = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(asset_type value);
} // namespace velk
