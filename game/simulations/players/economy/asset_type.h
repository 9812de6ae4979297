#pragma once

#include "engine/utility/integer_types.h"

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
} // namespace velk
