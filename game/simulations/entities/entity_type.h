#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The kinds of data-defined entity. A kind's name is also the extension
    // of its definition files, the id of its entity manifests and the name of
    // its memory pool.
    enum class entity_type : u32
    {
        player = 0,
        unit = 1,
        unit_skin = 2,
        flight_pattern = 3,
        action_data_source = 4,
        buff = 5,
        ability = 6,
        weapon = 7,
        formation = 8,
        research_subject = 9,
        unit_item = 10,
        npc_reward = 11,
        exotic = 12,
        count = 13,
    };

    // The name of the kind; the count asserts and gives "???", anything
    // beyond it gives "".
    std::string_view entity_type_to_string(entity_type type);

    inline std::string_view to_string(entity_type type)
    {
        return entity_type_to_string(type);
    }
} // namespace velk
