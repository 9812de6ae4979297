#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a target's owner stands to the targeting player.
    enum class target_ownership : u32
    {
        none = 0,
        self = 1,
        ally = 2,
        friendly = 3,
        enemy = 4,
        count = 5,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(target_ownership ownership);
} // namespace velk
