#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // An automatic behaviour of the unit AI.
    enum class unit_ai_behavior : u32
    {
        auto_attack_all = 0,
        auto_attack_all_no_move = 1,
        auto_attack_threats = 2,
        auto_attack_threats_no_move = 3,
        auto_attack_non_threats = 4,
        auto_attack_non_threats_no_move = 5,
        auto_bomb_planet = 6,
        auto_bomb_planet_no_move = 7,
        auto_follow_unit_attacking_any_or_is_damaged = 8,
        auto_follow_unit_attacking_any = 9,
        auto_follow_unit_attacking_threat = 10,
        count = 11,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_ai_behavior value);
} // namespace velk
