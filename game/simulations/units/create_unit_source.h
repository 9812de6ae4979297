#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // Who creates a unit; written by name into the audit line of its creation.
    enum class create_unit_source : u32
    {
        test = 0,
        front_end = 1,
        galaxy_generator = 2,
        generate_asteroids = 3,
        unit_spawner = 4,
        create_phase_lane = 5,
        create_buff_agent = 6,
        create_fleet = 7,
        create_rally_point = 8,
        resurrect_units_in_gravity_well_of_unit_action = 9,
        create_unit_action_position_operator = 10,
        create_clones_action = 11,
        spawn_detached_strikecraft = 12,
        create_strikecraft = 13,
        unit_factory = 14,
        spawn_torpedo = 15,
        spawn_debris = 16,
        spawn_loot = 17,
        spawn_trade_ship = 18,
        spawn_trade_escort = 19,
        spawn_structure_builder_ships = 20,
        spawn_garrison_unit_from_factory = 21,
        build_structure = 22,
        debug_action = 23,
        mock_future_orbits = 24,
        count = 25,
    };

    // The source's name; any other value (the count included) gives the empty
    // text.
    std::string_view to_string(create_unit_source source);
} // namespace velk
