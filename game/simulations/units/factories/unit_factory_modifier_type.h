#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // A value of a unit factory that modifiers change.
    enum class unit_factory_modifier_type : u32
    {
        build_time = 0,
        count = 1,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_factory_modifier_type value);
} // namespace velk
