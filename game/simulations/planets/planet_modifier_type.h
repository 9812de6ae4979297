#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // A value of a planet that modifiers change.
    enum class planet_modifier_type : u32
    {
        max_civilian_structure_slots = 0,
        max_military_structure_slots = 1,
        commerce_track_credit_income_rate = 2,
        mining_track_metal_income_rate = 3,
        mining_track_crystal_income_rate = 4,
        orbital_extraction_metal_income_rate = 5,
        orbital_extraction_crystal_income_rate = 6,
        civilian_research_points = 7,
        military_research_points = 8,
        civilian_research_rate = 9,
        military_research_rate = 10,
        culture_rate = 11,
        culture_resistance_rate = 12,
        unity_points = 13,
        max_health_points = 14,
        health_points_restore_rate = 15,
        max_shield_points = 16,
        shield_points_restore_rate = 17,
        factory_unit_build_price = 18,
        factory_unit_build_time = 19,
        factory_exotic_build_time = 20,
        any_development_track_build_price = 21,
        any_development_track_build_time = 22,
        defense_track_build_price = 23,
        defense_track_build_time = 24,
        logistics_track_build_price = 25,
        logistics_track_build_time = 26,
        commerce_track_build_price = 27,
        commerce_track_build_time = 28,
        mining_track_build_price = 29,
        mining_track_build_time = 30,
        research_track_build_price = 31,
        research_track_build_time = 32,
        surveying_track_build_price = 33,
        surveying_track_build_time = 34,
        structure_build_price = 35,
        structure_build_time = 36,
        gravity_well_radius = 37,
        structure_builder_count = 38,
        max_garrison_supply = 39,
        bombing_damage_taken = 40,
        planet_component_price = 41,
        max_planet_component_slots = 42,
        max_influence_points = 43,
        count = 44,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(planet_modifier_type value);
} // namespace velk
