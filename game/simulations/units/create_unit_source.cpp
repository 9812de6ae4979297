#include "game/simulations/units/create_unit_source.h"

namespace velk
{
    std::string_view to_string(create_unit_source source)
    {
        switch (source)
        {
        case create_unit_source::test:
            return "test";
        case create_unit_source::front_end:
            return "front_end";
        case create_unit_source::galaxy_generator:
            return "galaxy_generator";
        case create_unit_source::generate_asteroids:
            return "generate_asteroids";
        case create_unit_source::unit_spawner:
            return "unit_spawner";
        case create_unit_source::create_phase_lane:
            return "create_phase_lane";
        case create_unit_source::create_buff_agent:
            return "create_buff_agent";
        case create_unit_source::create_fleet:
            return "create_fleet";
        case create_unit_source::create_rally_point:
            return "create_rally_point";
        case create_unit_source::resurrect_units_in_gravity_well_of_unit_action:
            return "resurrect_units_in_gravity_well_of_unit_action";
        case create_unit_source::create_unit_action_position_operator:
            return "create_unit_action_position_operator";
        case create_unit_source::create_clones_action:
            return "create_clones_action";
        case create_unit_source::spawn_detached_strikecraft:
            return "spawn_detached_strikecraft";
        case create_unit_source::create_strikecraft:
            return "create_strikecraft";
        case create_unit_source::unit_factory:
            return "unit_factory";
        case create_unit_source::spawn_torpedo:
            return "spawn_torpedo";
        case create_unit_source::spawn_debris:
            return "spawn_debris";
        case create_unit_source::spawn_loot:
            return "spawn_loot";
        case create_unit_source::spawn_trade_ship:
            return "spawn_trade_ship";
        case create_unit_source::spawn_trade_escort:
            return "spawn_trade_escort";
        case create_unit_source::spawn_structure_builder_ships:
            return "spawn_structure_builder_ships";
        case create_unit_source::spawn_garrison_unit_from_factory:
            return "spawn_garrison_unit_from_factory";
        case create_unit_source::build_structure:
            return "build_structure";
        case create_unit_source::debug_action:
            return "debug_action";
        case create_unit_source::mock_future_orbits:
            return "mock_future_orbits";
        case create_unit_source::count:
            break;
        }
        return {};
    }
} // namespace velk
