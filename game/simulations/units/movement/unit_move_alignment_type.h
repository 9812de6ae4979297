#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The axis family of an alignment turn.
    enum class unit_move_alignment_type : u32
    {
        yaw = 0,
        pitch = 1,
        roll = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_move_alignment_type value);
} // namespace velk
