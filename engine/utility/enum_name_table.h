#pragma once

#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace velk
{
    // The name of an enumeration value from its table of names in value
    // order, by the engine's rule: the count (one past the last name) asserts
    // and names itself "???", any larger value has the empty name.
    template <std::size_t N> std::string_view name_from_table(const std::array<std::string_view, N>& names, u64 value)
    {
        if (value < N)
        {
            return names[static_cast<std::size_t>(value)];
        }
        if (value == N)
        {
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }
} // namespace velk
