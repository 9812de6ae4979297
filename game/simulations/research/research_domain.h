#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The two research domains of every player.
    enum class research_domain : u32
    {
        civilian = 0,
        military = 1,
        count = 2,
    };
} // namespace velk
