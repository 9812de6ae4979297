#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // A value of a unit that modifiers change.
    enum class unit_modifier_type : u32
    {
        ability_cooldown_duration = 0,
        ability_antimatter_cost = 1,
        ability_hull_cost = 2,
        ability_armor_cost = 3,
        ability_shields_cost = 4,
        ability_range = 5,
        max_antimatter = 6,
        antimatter_restore_rate = 7,
        max_linear_speed = 8,
        max_linear_acceleration = 9,
        max_angular_speed = 10,
        hyperspace_charge_time = 11,
        hyperspace_speed = 12,
        max_hull_points = 13,
        hull_crippled_percentage = 14,
        hull_point_restore_rate = 15,
        hull_point_restore_cooldown_duration_after_damage_taken = 16,
        max_armor_points = 17,
        armor_point_restore_rate = 18,
        armor_point_restore_cooldown_duration_after_damage_taken = 19,
        armor_strength = 20,
        max_shield_points = 21,
        shield_point_restore_rate = 22,
        shield_point_restore_cooldown_duration_after_damage_taken = 23,
        shield_burst_restore_points = 24,
        shield_burst_restore_cooldown_duration = 25,
        damage_taken = 26,
        experience_gained_from_unit_death = 27,
        experience_gained_from_planet_bombing = 28,
        experience_gained_from_loot_collection = 29,
        experience_given_on_death = 30,
        max_squadron_capacity = 31,
        strikecraft_build_time = 32,
        credit_income_rate = 33,
        metal_income_rate = 34,
        crystal_income_rate = 35,
        civilian_research_points = 36,
        military_research_points = 37,
        culture_rate = 38,
        culture_resistance_rate = 39,
        ship_component_price = 40,
        self_build_time = 41,
        spell_power = 42,
        unity_points = 43,
        trade_import_points = 44,
        trade_export_credits_points = 45,
        trade_export_metal_points = 46,
        trade_export_crystal_points = 47,
        loot_collection_duration = 48,
        phase_resonance_bonus_duration = 49,
        count = 50,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_modifier_type value);
} // namespace velk
