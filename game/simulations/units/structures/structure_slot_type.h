#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The kind of structure slot a structure occupies.
    enum class structure_slot_type : u32
    {
        civilian = 0,
        military = 1,
        count = 2,
    };
} // namespace velk
