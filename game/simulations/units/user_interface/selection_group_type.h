#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class player;
    class unit;

    // The selection group a unit belongs to as one player sees it. Units
    // with equal values select together; the bandbox keeps only the units
    // of the highest value inside it.
    enum class selection_group_type : u32
    {
        none = 0,
        own_ungrouped_unit = 1,
        allied_unit = 2,
        enemy_unit = 3,
        other_planet = 4,
        own_planet = 5,
        own_torpedo = 6,
        own_civilian_structure = 7,
        own_factory_structure = 8,
        own_military_structure = 9,
        own_special_operation_unit = 10,
        own_scout_ship = 11,
        own_colony_ship = 12,
        own_strikecraft = 13,
        own_starbase = 14,
        own_combat_ship = 15,
        fleet = 16,
    };

    // A fleet is a fleet for everyone; a planet is own or other; other units
    // are allied (cease fire), enemy or, without viewer or owner, none; own
    // units go by their definition's selection group (special operation
    // units first, own loot none).
    selection_group_type get_selection_group_type(const player* viewer, const unit* selected);
} // namespace velk
