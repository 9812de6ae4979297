#include "game/simulations/formations/formation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/simulation_units.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        TEST(rally_point_data_test, follows_its_destination_and_keeps_the_last_resolved_position)
        {
            test_world world;
            player* const owner = world.add_player(1);
            unit* const well = world.place_gravity_well({1'000.0, 0.0, 0.0});
            unit* const ship = world.create_unit("test_ship", well, owner, {1'200.0, 0.0, 0.0});
            unit* const rally_point =
                world.sim.get_units().create_rally_point_formation(owner, destination{ship, std::nullopt});
            ASSERT_NE(rally_point, nullptr);
            EXPECT_EQ(rally_point->get_owner_player(), owner);
            EXPECT_EQ(rally_point->get_formation_member().get_formation()->get_leader(), rally_point);
            rally_point_data& data = *rally_point->get_rally_point_data();
            // Placed at once by the destination.
            EXPECT_EQ(rally_point->get_position(), ship->get_position());
            EXPECT_EQ(data.get_last_valid_position().gravity_well, well);
            // Never among the well's units.
            const std::vector<unit*>& listed = well->get_gravity_well_data()->get_all_units();
            EXPECT_EQ(std::count(listed.begin(), listed.end(), rally_point), 0);

            ship->set_position({1'300.0, 0.0, 50.0});
            data.update(world.sim);
            EXPECT_EQ(rally_point->get_position(), ship->get_position());
            EXPECT_FLOAT_EQ(data.get_last_valid_position().offset.offset.x, 300.f);

            // An offset in world axes from the well itself.
            data.set_destination(world.sim,
                                 destination{well, galaxy_offset{galaxy_offset_space::global, {0.f, 0.f, 40.f}}});
            EXPECT_EQ(rally_point->get_position(), (double3{1'000.0, 0.0, 40.0}));
            // The old target is unlinked, the new one linked.
            EXPECT_TRUE(ship->get_links().units.empty());
            EXPECT_EQ(well->get_links().units.count(rally_point), 1u);

            // Without a target it stays where it was.
            data.clear_destination(world.sim);
            data.update(world.sim);
            EXPECT_EQ(rally_point->get_position(), (double3{1'000.0, 0.0, 40.0}));
            EXPECT_EQ(data.get_last_valid_position().gravity_well, well);
            EXPECT_TRUE(well->get_links().units.empty());
        }
    } // namespace
} // namespace velk
