#include "game/simulations/units/modifiers/unit_modifier_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(unit_modifier_type value)
    {
        static constexpr std::array<std::string_view, 50> names = {
            "ability_cooldown_duration",
            "ability_antimatter_cost",
            "ability_hull_cost",
            "ability_armor_cost",
            "ability_shields_cost",
            "ability_range",
            "max_antimatter",
            "antimatter_restore_rate",
            "max_linear_speed",
            "max_linear_acceleration",
            "max_angular_speed",
            "hyperspace_charge_time",
            "hyperspace_speed",
            "max_hull_points",
            "hull_crippled_percentage",
            "hull_point_restore_rate",
            "hull_point_restore_cooldown_duration_after_damage_taken",
            "max_armor_points",
            "armor_point_restore_rate",
            "armor_point_restore_cooldown_duration_after_damage_taken",
            "armor_strength",
            "max_shield_points",
            "shield_point_restore_rate",
            "shield_point_restore_cooldown_duration_after_damage_taken",
            "shield_burst_restore_points",
            "shield_burst_restore_cooldown_duration",
            "damage_taken",
            "experience_gained_from_unit_death",
            "experience_gained_from_planet_bombing",
            "experience_gained_from_loot_collection",
            "experience_given_on_death",
            "max_squadron_capacity",
            "strikecraft_build_time",
            "credit_income_rate",
            "metal_income_rate",
            "crystal_income_rate",
            "civilian_research_points",
            "military_research_points",
            "culture_rate",
            "culture_resistance_rate",
            "ship_component_price",
            "self_build_time",
            "spell_power",
            "unity_points",
            "trade_import_points",
            "trade_export_credits_points",
            "trade_export_metal_points",
            "trade_export_crystal_points",
            "loot_collection_duration",
            "phase_resonance_bonus_duration",
        };
        if (value == unit_modifier_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
