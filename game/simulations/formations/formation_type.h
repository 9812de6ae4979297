#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The two kinds of formation, each with its definition in the formation
    // uniforms; files and state name them.
    enum class formation_type : u32
    {
        ships_and_structures = 0,
        strikecraft_only = 1,
        count,
    };

    // "ships_and_structures", "strikecraft_only".
    std::string_view to_string(formation_type type);
} // namespace velk
