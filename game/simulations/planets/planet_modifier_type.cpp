#include "game/simulations/planets/planet_modifier_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(planet_modifier_type value)
    {
        static constexpr std::array<std::string_view, 44> names = {
            "max_civilian_structure_slots",
            "max_military_structure_slots",
            "commerce_track_credit_income_rate",
            "mining_track_metal_income_rate",
            "mining_track_crystal_income_rate",
            "orbital_extraction_metal_income_rate",
            "orbital_extraction_crystal_income_rate",
            "civilian_research_points",
            "military_research_points",
            "civilian_research_rate",
            "military_research_rate",
            "culture_rate",
            "culture_resistance_rate",
            "unity_points",
            "max_health_points",
            "health_points_restore_rate",
            "max_shield_points",
            "shield_points_restore_rate",
            "factory_unit_build_price",
            "factory_unit_build_time",
            "factory_exotic_build_time",
            "any_development_track_build_price",
            "any_development_track_build_time",
            "defense_track_build_price",
            "defense_track_build_time",
            "logistics_track_build_price",
            "logistics_track_build_time",
            "commerce_track_build_price",
            "commerce_track_build_time",
            "mining_track_build_price",
            "mining_track_build_time",
            "research_track_build_price",
            "research_track_build_time",
            "surveying_track_build_price",
            "surveying_track_build_time",
            "structure_build_price",
            "structure_build_time",
            "gravity_well_radius",
            "structure_builder_count",
            "max_garrison_supply",
            "bombing_damage_taken",
            "planet_component_price",
            "max_planet_component_slots",
            "max_influence_points",
        };
        if (value == planet_modifier_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(value);
        return index < names.size() ? names[index] : std::string_view();
    }
} // namespace velk
