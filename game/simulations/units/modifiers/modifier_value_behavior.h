#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How a modifier's value combines with the value it changes.
    enum class modifier_value_behavior : u32
    {
        additive = 0,
        scalar = 1,
        count = 2,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(modifier_value_behavior value);
} // namespace velk
