#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How well a computer player plays.
    enum class player_ai_difficulty : u32
    {
        easy = 0,
        medium = 1,
        hard = 2,
        unfair = 3,
        nightmare = 4,
        impossible = 5,
        count = 6,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(player_ai_difficulty value);
} // namespace velk
