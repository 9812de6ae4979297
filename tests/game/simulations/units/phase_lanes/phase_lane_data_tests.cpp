#include "game/simulations/players/player.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        TEST(phase_lane_data_test, players_know_star_stabilized_and_ability_lanes_from_the_start)
        {
            test_world world;
            player* const owner = world.add_player(0);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            const struct
            {
                phase_lane_type type;
                bool known;
            } cases[] = {{phase_lane_type::normal, false},
                         {phase_lane_type::star, true},
                         {phase_lane_type::stabilized_gravity_wells, true}};
            for (const auto& each : cases)
            {
                unit* const lane = world.place_lane(galaxy.a, galaxy.c, each.type);
                EXPECT_EQ(lane->get_phase_lane_data()->get_player_data(owner->get_player_index())->is_existence_known,
                          each.known)
                    << to_string(each.type);
            }
            EXPECT_FALSE(
                galaxy.lane_bc->get_phase_lane_data()->get_player_data(owner->get_player_index())->is_existence_known);
            // An ability lane without a spawner is made, with a warning, and known.
            handler_recorder recorder(error_handler_result::skip, true);
            unit* const ability = world.place_lane(galaxy.a, galaxy.c, phase_lane_type::ability);
            EXPECT_TRUE(
                ability->get_phase_lane_data()->get_player_data(owner->get_player_index())->is_existence_known);
            EXPECT_TRUE(contains(recorder.log_texts(), "WARNING: ability spawned phase lanes require spawner_player_index!"));
        }

        TEST(phase_lane_data_test, travellers_group_below_the_tolerance_and_a_distance_that_is_not_a_number_joins)
        {
            test_world world;
            player* const owner = world.add_player(0);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            const f32 tolerance = galaxy.lane_ab->get_definition()->phase_lane->unit_group_distance_tolerance;
            const auto travel = [&](const double3& position) {
                unit* const ship = world.create_unit("test_ship", nullptr, owner, position);
                change_unit_gravity_wells_and_phase_lane(world.sim, *ship, {nullptr, galaxy.b, galaxy.lane_ab, nullptr},
                                                         true);
                return ship;
            };
            const phase_lane_data& lane = *galaxy.lane_ab->get_phase_lane_data();
            unit* const first = travel({0.0, 0.0, 0.0});
            // Exactly the tolerance apart: a second group.
            unit* const apart = travel({static_cast<f64>(tolerance), 0.0, 0.0});
            ASSERT_EQ(lane.get_unit_groups().size(), 2u);
            // Slightly closer to the first: its group.
            unit* const close = travel({static_cast<f64>(tolerance) * 0.5, 0.0, 0.0});
            EXPECT_EQ(lane.get_unit_groups()[0]._units, (std::vector<unit*>{first, close}));
            EXPECT_EQ(lane.get_unit_groups()[1]._units, std::vector<unit*>{apart});
            // A position that is not a number is no distance at all: it joins.
            unit* const lost = travel({std::numeric_limits<f64>::quiet_NaN(), 0.0, 0.0});
            EXPECT_EQ(lane.get_unit_groups().size(), 2u);
            EXPECT_TRUE(contains(lane.get_unit_groups()[0]._units, lost));
            change_unit_gravity_wells_and_phase_lane(world.sim, *lost, {}, true);

            // Leaving the dominant unit of equal priorities makes the first remaining one dominant.
            EXPECT_EQ(lane.get_unit_groups()[0]._dominant_unit, first);
            change_unit_gravity_wells_and_phase_lane(world.sim, *first, {}, true);
            EXPECT_EQ(lane.get_unit_groups()[0]._dominant_unit, close);
        }

        TEST(phase_lane_data_test, who_may_travel_a_lane_depends_on_its_type)
        {
            test_world world;
            player* const owner = world.add_player(0);
            player* const partner = world.add_player(1);
            player* const stranger = world.add_player(2);
            partner->alliances.set_is_allied(world.sim, player_alliance_type::synergy, *owner, true);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            const player_index none;
            EXPECT_FALSE(galaxy.lane_ab->get_phase_lane_data()->is_blocked_for_player(world.sim, none));
            unit* const star = world.place_lane(galaxy.a, galaxy.c, phase_lane_type::star);
            EXPECT_FALSE(star->get_phase_lane_data()->is_blocked_for_player(world.sim, owner->get_player_index()));
            unit* const stabilized = world.place_lane(galaxy.a, galaxy.c, phase_lane_type::stabilized_gravity_wells);
            EXPECT_TRUE(stabilized->get_phase_lane_data()->is_blocked_for_player(world.sim, none));
            EXPECT_TRUE(
                stabilized->get_phase_lane_data()->is_blocked_for_player(world.sim, owner->get_player_index()));
            phase_lane_params params;
            params.gravity_well_a = galaxy.a;
            params.gravity_well_b = galaxy.c;
            params.phase_lane_type = phase_lane_type::ability;
            params.spawner_player_index = partner->get_player_index();
            unit* const ability = world.sim.stage_create_phase_lane(params);
            world.commit();
            const phase_lane_data& data = *ability->get_phase_lane_data();
            EXPECT_FALSE(data.is_blocked_for_player(world.sim, owner->get_player_index()));
            EXPECT_FALSE(data.is_blocked_for_player(world.sim, partner->get_player_index()));
            EXPECT_TRUE(data.is_blocked_for_player(world.sim, stranger->get_player_index()));
        }

        TEST(phase_lane_data_test, lengths_are_edge_to_edge_and_a_released_lane_leaves_its_travellers_unattached)
        {
            test_world world;
            player* const owner = world.add_player(0);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            const f64 edges = galaxy.a->get_gravity_well_data()->get_phase_lanes_bounding_radius() +
                              galaxy.b->get_gravity_well_data()->get_phase_lanes_bounding_radius();
            EXPECT_EQ(galaxy.lane_ab->get_phase_lane_data()->get_length(), 20'000.0 - edges);

            unit* const ship = world.create_unit("test_ship", nullptr, owner);
            change_unit_gravity_wells_and_phase_lane(world.sim, *ship, {nullptr, galaxy.b, galaxy.lane_ab, nullptr}, true);
            world.sim.get_units().stage_release_unit(*galaxy.lane_ab);
            world.commit();
            EXPECT_EQ(ship->get_current_phase_lane(), nullptr);
            EXPECT_EQ(ship->get_current_gravity_well(), nullptr);
            EXPECT_EQ(ship->get_destination_gravity_well(), galaxy.b);
            EXPECT_TRUE(galaxy.a->get_gravity_well_data()->get_phase_lanes_by_type(phase_lane_type::normal).empty());
            EXPECT_TRUE(galaxy.b->get_gravity_well_data()->find_phase_lane_to(galaxy.a) == nullptr);
        }
    } // namespace
} // namespace velk
