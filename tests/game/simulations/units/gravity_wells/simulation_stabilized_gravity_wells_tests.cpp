#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/simulation_stabilized_gravity_wells.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        struct stabilized_lane_ends
        {
            unit* a = nullptr;
            unit* b = nullptr;
            friend bool operator==(const stabilized_lane_ends&, const stabilized_lane_ends&) = default;
        };

        std::vector<stabilized_lane_ends> stabilized_spawned_ends(const simulation& sim)
        {
            std::vector<stabilized_lane_ends> ends;
            for (const unit* lane : sim.get_stabilized_gravity_wells().get_spawned_phase_lanes())
            {
                const phase_lane_data& data = *lane->get_phase_lane_data();
                EXPECT_EQ(data.get_type(), phase_lane_type::stabilized_gravity_wells);
                ends.push_back({data.get_gravity_well_a(), data.get_gravity_well_b()});
            }
            return ends;
        }

        TEST(stabilized_gravity_wells_test, each_new_stabilized_well_is_joined_to_every_earlier_one_as_end_a)
        {
            test_world world;
            world.run_until_tick(20);
            std::vector<unit*> wells;
            std::vector<unit*> stabilizers;
            for (int i = 0; i < 4; ++i)
            {
                wells.push_back(world.place_gravity_well({100000.0 * i, 0.0, 0.0}, "test_gravity_well"));
            }
            const simulation_stabilized_gravity_wells& registry = world.sim.get_stabilized_gravity_wells();
            const std::vector<u64> spawned_counts = {0, 1, 3, 6};
            for (int i = 0; i < 4; ++i)
            {
                stabilizers.push_back(world.create_unit("test_stabilizer", wells[i]));
                EXPECT_EQ(registry.get_spawned_phase_lanes().size(), spawned_counts[i]);
            }
            // A second stabilizer in a stabilized well changes nothing.
            unit* const extra = world.create_unit("test_stabilizer", wells[0]);
            EXPECT_EQ(registry.get_stabilized_gravity_wells(), wells);
            EXPECT_EQ(stabilized_spawned_ends(world.sim), (std::vector<stabilized_lane_ends>{{wells[1], wells[0]},
                                                                                             {wells[2], wells[0]},
                                                                                             {wells[2], wells[1]},
                                                                                             {wells[3], wells[0]},
                                                                                             {wells[3], wells[1]},
                                                                                             {wells[3], wells[2]}}));
            const std::vector<unit*> lanes = registry.get_spawned_phase_lanes();

            // The well that joined three others stops being stabilized: its
            // three lanes are marked now and given up, the other three stay.
            world.sim.get_units().stage_release_unit(*stabilizers[3]);
            world.commit();
            EXPECT_EQ(registry.get_stabilized_gravity_wells(), (std::vector<unit*>{wells[0], wells[1], wells[2]}));
            EXPECT_EQ(
                stabilized_spawned_ends(world.sim),
                (std::vector<stabilized_lane_ends>{{wells[1], wells[0]}, {wells[2], wells[0]}, {wells[2], wells[1]}}));
            for (int i = 3; i < 6; ++i)
            {
                EXPECT_EQ(lanes[i]->get_phase_lane_data()->get_marked_for_delete_tick(), world.sim.get_current_tick());
            }
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_FALSE(lanes[i]->get_phase_lane_data()->is_marked_for_delete());
            }

            // A well keeps its stabilization while one stabilizer stays.
            world.sim.get_units().stage_release_unit(*stabilizers[0]);
            world.commit();
            EXPECT_EQ(registry.get_spawned_phase_lanes().size(), 3u);

            // Down to one well: no lane is left listed.
            world.sim.get_units().stage_release_unit(*stabilizers[2]);
            world.sim.get_units().stage_release_unit(*stabilizers[1]);
            world.commit();
            EXPECT_EQ(registry.get_stabilized_gravity_wells(), (std::vector<unit*>{wells[0]}));
            EXPECT_TRUE(registry.get_spawned_phase_lanes().empty());
            (void)extra;

            // The marked lanes go with the next lane step.
            world.run_tick();
            EXPECT_TRUE(world.sim.get_units()
                            ._phase_lanes_by_type[static_cast<std::size_t>(phase_lane_type::stabilized_gravity_wells)]
                            .empty());
        }

        TEST(stabilized_gravity_wells_test, a_lane_released_by_other_rules_leaves_the_list)
        {
            test_world world;
            unit* const a = world.place_gravity_well({0.0, 0.0, 0.0}, "test_gravity_well");
            unit* const b = world.place_gravity_well({50000.0, 0.0, 0.0}, "test_gravity_well");
            world.create_unit("test_stabilizer", a);
            world.create_unit("test_stabilizer", b);
            const simulation_stabilized_gravity_wells& registry = world.sim.get_stabilized_gravity_wells();
            ASSERT_EQ(registry.get_spawned_phase_lanes().size(), 1u);
            world.sim.get_units().stage_release_unit(*registry.get_spawned_phase_lanes()[0]);
            world.commit();
            EXPECT_TRUE(registry.get_spawned_phase_lanes().empty());
        }

        TEST(stabilized_gravity_wells_test, checksum_weights_each_list_by_position)
        {
            test_world world;
            std::vector<unit*> wells;
            // Ids 0 to 9 go to the first ten wells.
            for (int i = 0; i < 10; ++i)
            {
                wells.push_back(world.place_gravity_well({100000.0 * i, 0.0, 0.0}, "test_gravity_well"));
            }
            ASSERT_EQ(wells[5]->get_id().raw_value(), 5u);
            simulation_stabilized_gravity_wells registry;
            registry.add(world.sim, *wells[5]);
            EXPECT_EQ(registry.make_checksum(), 5u);
            // The second well stages one lane; its id counts in the second list.
            registry.add(world.sim, *wells[9]);
            ASSERT_EQ(registry.get_spawned_phase_lanes().size(), 1u);
            const u32 lane_id = registry.get_spawned_phase_lanes()[0]->get_id().raw_value();
            EXPECT_EQ(registry.make_checksum(), 23u + (lane_id != 0 ? lane_id : 1u));
            world.commit();
            registry.remove(world.sim, *wells[9]);
            registry.remove(world.sim, *wells[5]);
            EXPECT_EQ(registry.make_checksum(), 0u);
        }
    } // namespace
} // namespace velk
