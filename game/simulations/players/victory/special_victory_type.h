#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The victories a game may switch on besides the military one.
    enum class special_victory_type : u32
    {
        home_planet = 0,
        colonization = 1,
        count = 2,
    };
} // namespace velk
