#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The kind of structure slot a structure occupies.
    enum class structure_slot_type : u32
    {
        civilian = 0,
        military = 1,
        count = 2,
    };

    // "civilian" or "military"; the count asserts and gives "???".
    std::string_view to_string(structure_slot_type value);
} // namespace velk
