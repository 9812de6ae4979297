#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The sounds a unit plays while it moves.
    enum class unit_move_sound_type : u32
    {
        none = 0,
        engine = 1,
        hyperspace_travel = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_move_sound_type value);
} // namespace velk
