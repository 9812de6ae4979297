#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // Where an ability's level comes from.
    enum class ability_level_source : u32
    {
        fixed_level_0 = 0,
        internal_level = 1,
        research_prerequisites_per_level = 2,
        npc_reward_level = 3,
        npc_reputation_level = 4,
        unit_item = 5,
        unity_ability_level = 6,
        count = 7,
    };

    // The source's name; the count asserts and gives "???", anything beyond
    // it gives "".
    std::string_view to_string(ability_level_source source);
} // namespace velk
