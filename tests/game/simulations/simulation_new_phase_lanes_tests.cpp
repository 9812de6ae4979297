#include "game/simulations/simulation_new_phase_lanes.h"

#include "game/simulations/simulation.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <utility>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // Ten wells with the ids 0 to 9.
        std::vector<unit*> place_ten_wells(test_world& world)
        {
            std::vector<unit*> wells;
            for (int i = 0; i < 10; ++i)
            {
                wells.push_back(world.place_gravity_well({1'000.0 * i, 0.0, 0.0}));
                EXPECT_EQ(wells.back()->get_id(), entity_id(static_cast<u32>(i)));
            }
            return wells;
        }

        TEST(simulation_new_phase_lanes_test, the_pair_hash_has_fixed_bits_whichever_end_it_is_made_from)
        {
            test_world world;
            const std::vector<unit*> wells = place_ten_wells(world);
            EXPECT_EQ(hash_new_phase_lane_pair(make_new_phase_lane_pair(*wells[9], *wells[2])), 0x01cc00b182700c60ull);
            EXPECT_EQ(hash_new_phase_lane_pair(make_new_phase_lane_pair(*wells[3], *wells[7])), 0x8f7e7fcc399058a6ull);
            EXPECT_EQ(make_new_phase_lane_pair(*wells[7], *wells[3]), make_new_phase_lane_pair(*wells[3], *wells[7]));
        }

        TEST(simulation_new_phase_lanes_test, accepted_pairs_are_made_once_in_id_order_at_every_thread_count)
        {
            for (const int threads : {1, 2, 8})
            {
                SCOPED_TRACE(threads);
                test_world world;
                const std::vector<unit*> wells = place_ten_wells(world);
                // (7, 3) is found from both ends; (2, 9) from 9 only.
                const auto is_valid = [](const unit& source, const unit& candidate) {
                    const std::pair ids{source.get_id().value(), candidate.get_id().value()};
                    return ids == std::pair{7u, 3u} || ids == std::pair{3u, 7u} || ids == std::pair{9u, 2u};
                };
                std::vector<new_phase_lane_pair> pairs;
                tbb::task_arena arena(threads);
                arena.execute([&] { pairs = find_new_phase_lane_pairs(world.sim, wells, wells, is_valid); });
                ASSERT_EQ(pairs, (std::vector<new_phase_lane_pair>{{wells[2], wells[9]}, {wells[3], wells[7]}}));
                EXPECT_FALSE(world.sim.is_random_stream_locked());

                create_new_phase_lanes(world.sim, pairs);
                const std::vector<unit*>& lanes = world.sim.get_units()._all_phase_lanes;
                ASSERT_EQ(lanes.size(), 2u);
                EXPECT_LT(lanes[0]->get_id(), lanes[1]->get_id());
                EXPECT_EQ(lanes[0]->get_phase_lane_data()->get_gravity_well_a(), wells[2]);
                EXPECT_EQ(lanes[0]->get_phase_lane_data()->get_gravity_well_b(), wells[9]);
                EXPECT_EQ(lanes[1]->get_phase_lane_data()->get_gravity_well_a(), wells[3]);
                EXPECT_EQ(lanes[1]->get_phase_lane_data()->get_gravity_well_b(), wells[7]);
            }
        }

        TEST(simulation_new_phase_lanes_test, no_candidates_make_no_task_and_no_lane_but_still_take_the_lock)
        {
            test_world world;
            const std::vector<unit*> wells = place_ten_wells(world);
            int calls = 0;
            const auto is_valid = [&calls](const unit&, const unit&) {
                ++calls;
                return true;
            };
            const std::vector<new_phase_lane_pair> pairs = find_new_phase_lane_pairs(world.sim, wells, {}, is_valid);
            EXPECT_TRUE(pairs.empty());
            EXPECT_EQ(calls, 0);
            create_new_phase_lanes(world.sim, pairs);
            EXPECT_TRUE(world.sim.get_units()._all_phase_lanes.empty());

            handler_recorder recorder;
            world.sim.lock_random_stream();
            find_new_phase_lane_pairs(world.sim, wells, {}, is_valid);
            EXPECT_EQ(recorder.assert_texts().front(), "!_is_random_stream_locked");
        }
    } // namespace
} // namespace velk
