#pragma once

#include "game/simulations/planets/planet_data.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <string_view>

namespace velk::testing
{
    // A planet in its own well (a move area of radius 4000 round it), owned
    // by player 0 of the faction; player 1 of the same faction looks on.
    struct owned_planet_scene
    {
        test_world world;
        velk::player* owner = nullptr;
        velk::player* other = nullptr;
        unit* well = nullptr;
        unit* planet = nullptr;

        explicit owned_planet_scene(std::string_view player_definition)
        {
            owner = world.add_player(0, player_definition);
            other = world.add_player(1, player_definition);
            gravity_well_params params;
            params.move_area_circles = {circle{{0.f, 0.f}, 4000.f}};
            params.primary_fixture_radius = 400.f;
            well = world.place_gravity_well({}, "test_gravity_well", params);
            planet = world.place_planet(well, {});
            change_unit_owner_player(world.sim, *planet, owner, false, false, false);
        }

        planet_data& data() const { return *planet->get_planet_data(); }
    };
} // namespace velk::testing
