#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // What a unit has done in its life.
    struct unit_statistics
    {
        u32 kills = 0;
    };
} // namespace velk
