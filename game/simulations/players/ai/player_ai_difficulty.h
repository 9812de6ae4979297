#pragma once

#include "engine/utility/integer_types.h"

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
} // namespace velk
