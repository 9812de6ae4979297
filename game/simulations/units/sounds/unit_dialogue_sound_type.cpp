#include "game/simulations/units/sounds/unit_dialogue_sound_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_dialogue_sound_type value)
    {
        static constexpr std::array<std::string_view, 15> names = {
            "spawned",
            "selected",
            "order_issued",
            "attack_order_issued",
            "retreat",
            "hyperspace_charge_started",
            "cannot_hyperspace",
            "joined_fleet",
            "shields_down",
            "armor_down",
            "became_crippled",
            "destroyed",
            "ship_component_finished_building",
            "ability_cooldown_is_not_completed",
            "insufficient_antimatter",
        };
        if (value == unit_dialogue_sound_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
