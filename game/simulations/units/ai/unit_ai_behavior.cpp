#include "game/simulations/units/ai/unit_ai_behavior.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_ai_behavior value)
    {
        static constexpr std::array<std::string_view, 11> names = {
            "auto_attack_all",
            "auto_attack_all_no_move",
            "auto_attack_threats",
            "auto_attack_threats_no_move",
            "auto_attack_non_threats",
            "auto_attack_non_threats_no_move",
            "auto_bomb_planet",
            "auto_bomb_planet_no_move",
            "auto_follow_unit_attacking_any_or_is_damaged",
            "auto_follow_unit_attacking_any",
            "auto_follow_unit_attacking_threat",
        };
        if (value == unit_ai_behavior::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
