#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The mood a voice line is spoken in.
    enum class unit_dialogue_emotion_type : u32
    {
        neutral = 0,
        scared = 1,
        smug = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_dialogue_emotion_type value);
} // namespace velk
