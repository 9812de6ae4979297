#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The kinds of test a unit constraint makes, in their saved order.
    enum class unit_constraint_type : u32
    {
        has_definition,
        has_ability,
        has_adjacent_planet_with_ownership,
        has_antimatter,
        has_buff,
        has_missing_hull,
        has_missing_armor,
        has_missing_shields,
        has_missing_antimatter,
        has_missing_strikecraft,
        has_mutation,
        has_orders,
        has_permission,
        has_recently_been_damaged,
        has_recently_fired_weapon,
        has_build_price,
        has_health,
        has_shields,
        has_weapon,
        has_experience,
        has_planet_type,
        has_ship_role,
        has_unit_level,
        weapon_has_target,
        is_always_a_threat,
        is_bombing_planet,
        is_carrier,
        is_asteroid,
        is_colonizable_planet,
        is_culture_provider,
        is_explored_planet,
        is_fully_built,
        is_unit_factory,
        is_unit_factory_building_units,
        is_structure_with_slot_type,
        is_structure_plate_spin_changing,
        is_building_structures,
        is_detected,
        is_dead_soon,
        is_friendly,
        is_in_fleet,
        is_in_current_gravity_well,
        is_in_dominant_culture,
        is_inner_planet,
        can_ever_hyperspace,
        can_ever_move,
        not_self,
        composite_not,
        composite_and,
        composite_or,
        count,
    };

    // The kind's name; the count asserts and is "???".
    std::string_view unit_constraint_type_to_string(unit_constraint_type type);
} // namespace velk
