#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_functions.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        const std::vector<unit*>& lane_upkeep_normal_lanes(test_world& world)
        {
            return world.sim.get_units()._phase_lanes_by_type[static_cast<std::size_t>(phase_lane_type::normal)];
        }

        // Positions in the plane (x, z); with an area, the well's lanes keep
        // clear of a circle around it.
        unit* lane_upkeep_well(test_world& world, f64 x, f64 z, bool has_area = false)
        {
            gravity_well_params params;
            if (has_area)
            {
                params.move_area_circles = {circle{{0.f, 0.f}, 2000.f}};
            }
            return world.place_gravity_well({x, 0.0, z}, "test_gravity_well", params);
        }

        bool lane_upkeep_is_marked(const unit* lane)
        {
            return lane->get_phase_lane_data()->is_marked_for_delete();
        }

        // The wells a normal lane joins, as the pair of their ids.
        std::vector<std::pair<u32, u32>> lane_upkeep_live_pairs(test_world& world)
        {
            std::vector<std::pair<u32, u32>> pairs;
            for (const unit* lane : lane_upkeep_normal_lanes(world))
            {
                if (!lane_upkeep_is_marked(lane))
                {
                    const phase_lane_data& data = *lane->get_phase_lane_data();
                    pairs.emplace_back(data.get_gravity_well_a()->get_id().raw_value(),
                                       data.get_gravity_well_b()->get_id().raw_value());
                }
            }
            return pairs;
        }

        TEST(phase_lane_geometry_test, lane_crossings_as_a_table)
        {
            const struct
            {
                const char* name;
                f64 cx, cz, dx, dz;
                bool shares_end_a;
                bool crosses;
            } cases[] = {
                {"crossing", 50000.0, -50000.0, 50000.0, 50000.0, false, true},
                {"parallel", 0.0, 1000.0, 100000.0, 1000.0, false, false},
                {"beyond the end", 150000.0, -50000.0, 150000.0, 50000.0, false, false},
                {"shared end", 0.0, 0.0, 50000.0, 50000.0, true, false},
            };
            for (const auto& each : cases)
            {
                test_world world;
                unit* const a = lane_upkeep_well(world, 0.0, 0.0);
                unit* const b = lane_upkeep_well(world, 100000.0, 0.0);
                unit* const c = each.shares_end_a ? a : lane_upkeep_well(world, each.cx, each.cz);
                unit* const d = lane_upkeep_well(world, each.dx, each.dz);
                unit* const ab = world.place_lane(a, b);
                unit* const cd = world.place_lane(c, d);
                const std::optional<lane_lane_intersection> found =
                    find_lane_lane_intersection(lane_upkeep_normal_lanes(world), ab, *a, *b);
                EXPECT_EQ(found.has_value(), each.crosses) << each.name;
                if (found)
                {
                    EXPECT_EQ(*found, (lane_lane_intersection{ab, cd, a, b}));
                }
                // A marked lane never crosses.
                cd->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);
                EXPECT_FALSE(find_lane_lane_intersection(lane_upkeep_normal_lanes(world), ab, *a, *b)) << each.name;
                cd->get_phase_lane_data()->set_is_marked_for_delete(world.sim, false);
            }
        }

        TEST(phase_lane_geometry_test, bad_angles_as_a_table)
        {
            const f64 pi = 3.14159265358979323846;
            const struct
            {
                f64 degrees;
                f64 distance;
                bool is_bad;
            } cases[] = {
                {20.0, 50000.0, true}, {-20.0, 50000.0, true}, {25.0, 50000.0, false}, {20.0, 150000.0, false}};
            for (const auto& each : cases)
            {
                test_world world;
                unit* const a = lane_upkeep_well(world, 0.0, 0.0);
                unit* const b = lane_upkeep_well(world, 100000.0, 0.0);
                const f64 radians = each.degrees * pi / 180.0;
                unit* const c =
                    lane_upkeep_well(world, each.distance * std::cos(radians), each.distance * std::sin(radians));
                unit* const ab = world.place_lane(a, b);
                unit* const ac = world.place_lane(a, c);
                const std::optional<lane_bad_angle> found = find_lane_bad_angle(ab, *a, *b);
                EXPECT_EQ(found.has_value(), each.is_bad) << each.degrees << " " << each.distance;
                if (found)
                {
                    EXPECT_EQ(*found, (lane_bad_angle{ab, a, b, c}));
                }
                // From b's side the angle is small only for c beyond b.
                EXPECT_FALSE(find_lane_bad_angle(ab, *b, *a));
                (void)ac;
            }
        }

        TEST(phase_lane_geometry_test, lanes_through_a_well_as_a_table)
        {
            test_world world;
            unit* const a = lane_upkeep_well(world, 0.0, 0.0, true);
            unit* const b = lane_upkeep_well(world, 100000.0, 0.0, true);
            const f64 r = a->get_gravity_well_data()->get_phase_lanes_bounding_radius();
            ASSERT_GT(r, 0.0);
            const struct
            {
                const char* name;
                f64 x, z;
                bool is_in_the_way;
            } cases[] = {
                {"through the middle", 50000.0, 0.0, true},
                {"within the radius", 50000.0, 0.5 * r, true},
                {"outside the radius", 50000.0, 1.5 * r, false},
                {"behind a", -3.0 * r, 0.0, false},
                {"around a, one root in the segment", 0.5 * r, 0.0, true},
            };
            for (const auto& each : cases)
            {
                unit* const g = lane_upkeep_well(world, each.x, each.z, true);
                const std::vector<unit*> wells = {a, b, g};
                const std::optional<lane_gravity_well_intersection> found =
                    find_lane_gravity_well_intersection(wells, nullptr, *a, *b);
                EXPECT_EQ(found.has_value(), each.is_in_the_way) << each.name;
                if (found)
                {
                    EXPECT_EQ(found->gravity_well, g);
                }
            }
            // A short lane wholly inside a well's circle does not count.
            unit* const inside_a = lane_upkeep_well(world, 200000.0, 0.0, true);
            unit* const inside_b = lane_upkeep_well(world, 200000.0 + 0.1 * r, 0.0, true);
            unit* const around = lane_upkeep_well(world, 200000.0 + 0.05 * r, 0.0, true);
            EXPECT_FALSE(
                find_lane_gravity_well_intersection({inside_a, inside_b, around}, nullptr, *inside_a, *inside_b));
        }

        TEST(phase_lane_upkeep_test, a_crossing_becomes_four_lanes_with_one_audit_line)
        {
            velk::testing::temp_folder folder;
            test_world world;
            unit* const a = lane_upkeep_well(world, 0.0, 0.0);
            unit* const b = lane_upkeep_well(world, 100000.0, 0.0);
            unit* const c = lane_upkeep_well(world, 50000.0, -50000.0);
            unit* const d = lane_upkeep_well(world, 50000.0, 50000.0);
            unit* const ab = world.place_lane(a, b);
            unit* const cd = world.place_lane(c, d);
            world.sim.open_audit_log(folder / "audit.log");
            EXPECT_TRUE(fixup_invalid_phase_lanes(world.sim, {a, b, c, d}, 3));
            EXPECT_TRUE(lane_upkeep_is_marked(ab));
            EXPECT_TRUE(lane_upkeep_is_marked(cd));
            EXPECT_EQ(lane_upkeep_live_pairs(world),
                      (std::vector<std::pair<u32, u32>>{{0, 2}, {0, 3}, {1, 2}, {1, 3}}));
            world.teardown();
            const std::string log = velk::testing::read_file_bytes(folder / "audit.log");
            EXPECT_NE(log.find("Context:simulation Tick:0 Interation:0 Removing Phase Lane Intersection (0,1),(2,3). "
                               "Creating (0,2),(0,3),(1,2),(1,3)\n"),
                      std::string::npos)
                << log;
            EXPECT_EQ(log.find("Intersection", log.find("Intersection") + 1), std::string::npos) << log;
        }

        TEST(phase_lane_upkeep_test, a_lane_at_a_bad_angle_is_replaced_and_a_lone_lane_is_kept)
        {
            const f64 pi = 3.14159265358979323846;
            for (const f64 degrees : {20.0, 25.0})
            {
                test_world world;
                unit* const a = lane_upkeep_well(world, 0.0, 0.0);
                unit* const b = lane_upkeep_well(world, 100000.0, 0.0);
                const f64 radians = degrees * pi / 180.0;
                unit* const c = lane_upkeep_well(world, 50000.0 * std::cos(radians), 50000.0 * std::sin(radians));
                unit* const ab = world.place_lane(a, b);
                world.place_lane(a, c);
                const bool is_bad = degrees < 22.5;
                EXPECT_EQ(fixup_invalid_phase_lanes(world.sim, {a, b, c}, 3), is_bad) << degrees;
                EXPECT_EQ(lane_upkeep_is_marked(ab), is_bad) << degrees;
                EXPECT_EQ(lane_upkeep_live_pairs(world), is_bad ? (std::vector<std::pair<u32, u32>>{{0, 2}, {1, 2}})
                                                                : (std::vector<std::pair<u32, u32>>{{0, 1}, {0, 2}}))
                    << degrees;
            }

            // The only lane of both its wells runs through a third well: the
            // first pass keeps it but makes the two lanes around the well; the
            // next pass finds it at a bad angle to the new lane and marks it.
            for (const u32 extra_passes : {0u, 3u})
            {
                test_world world;
                unit* const a = lane_upkeep_well(world, 0.0, 0.0);
                unit* const b = lane_upkeep_well(world, 100000.0, 0.0);
                unit* const g = lane_upkeep_well(world, 50000.0, 0.0);
                unit* const ab = world.place_lane(a, b);
                velk::testing::handler_recorder recorder(error_handler_result::skip, true);
                EXPECT_TRUE(fixup_invalid_phase_lanes(world.sim, {a, b, g}, extra_passes));
                EXPECT_EQ(lane_upkeep_is_marked(ab), extra_passes > 0);
                EXPECT_EQ(lane_upkeep_live_pairs(world),
                          extra_passes > 0 ? (std::vector<std::pair<u32, u32>>{{0, 2}, {1, 2}})
                                           : (std::vector<std::pair<u32, u32>>{{0, 1}, {0, 2}, {1, 2}}));
                EXPECT_EQ(recorder.log_texts(),
                          extra_passes > 0
                              ? std::vector<std::string>{}
                              : std::vector<std::string>{"WARNING: fixup_invalid_phase_lanes exceeded max iterations"});
            }
        }

        TEST(phase_lane_upkeep_test, release_waits_until_the_mark_is_older_than_the_duration)
        {
            const auto tick = [](u32 value) { return simulation_tick(value); };
            const struct
            {
                u32 now;
                u32 created;
                u32 marked;
                bool is_due;
            } cases[] = {
                {1100, 50, 100, false},   // exactly 10 s
                {1101, 50, 100, true},    // 10.01 s
                {0, 0, 0, true},          // tick 0
                {999, 50, 990, true},     // the game's first 10 s
                {5000, 5000, 5000, true}, // made in this tick
                {5000, 10, 4500, false},
            };
            for (const auto& each : cases)
            {
                EXPECT_EQ(
                    is_marked_phase_lane_due_for_release(tick(each.now), tick(each.created), tick(each.marked), 10.f),
                    each.is_due)
                    << each.now << " " << each.marked;
            }
        }

        TEST(phase_lane_upkeep_test, with_wells_fixed_marked_lanes_still_go_and_nothing_is_repaired)
        {
            velk::testing::test_world_options options;
            options.options.bool_options[static_cast<std::size_t>(simulation_bool_option::can_gravity_wells_move)] =
                false;
            test_world world(options);
            world.run_until_tick(5);
            unit* const a = lane_upkeep_well(world, 0.0, 0.0);
            unit* const b = lane_upkeep_well(world, 100000.0, 0.0);
            unit* const c = lane_upkeep_well(world, 50000.0, -50000.0);
            unit* const d = lane_upkeep_well(world, 50000.0, 50000.0);
            unit* const e = lane_upkeep_well(world, 300000.0, 0.0);
            world.place_lane(a, b);
            world.place_lane(c, d);
            unit* const marked = world.place_lane(a, e);
            marked->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);
            world.run_ticks(20);
            EXPECT_EQ(lane_upkeep_normal_lanes(world).size(), 2u);
            EXPECT_EQ(lane_upkeep_live_pairs(world), (std::vector<std::pair<u32, u32>>{{0, 1}, {2, 3}}));
        }

        TEST(phase_lane_upkeep_test, new_lanes_join_close_wells_whose_lanes_changed)
        {
            test_world world;
            world.run_until_tick(5);
            // A square x-m-n-y with lanes on three sides; x and y are close.
            unit* const x = lane_upkeep_well(world, 0.0, 0.0);
            unit* const m = lane_upkeep_well(world, 0.0, 60000.0);
            unit* const n = lane_upkeep_well(world, 15000.0, 60000.0);
            unit* const y = lane_upkeep_well(world, 15000.0, 0.0);
            // A well with no lane: no lane path reaches it from there.
            unit* const lone = lane_upkeep_well(world, -15000.0, 0.0);
            world.place_lane(x, m);
            world.place_lane(m, n);
            world.place_lane(n, y);
            EXPECT_TRUE(x->get_gravity_well_data()->have_normal_phase_lanes_mutated_after_start());
            EXPECT_FALSE(is_new_phase_lane_valid(world.sim, *x, *x));
            EXPECT_FALSE(is_new_phase_lane_valid(world.sim, *x, *m));
            EXPECT_FALSE(is_new_phase_lane_valid(world.sim, *lone, *x));
            EXPECT_TRUE(is_new_phase_lane_valid(world.sim, *x, *y));

            velk::testing::temp_folder folder;
            world.sim.open_audit_log(folder / "audit.log");
            const std::vector<unit*> wells = {x, m, n, y};
            EXPECT_TRUE(try_add_new_phase_lanes(world.sim, {x, y}, wells));
            EXPECT_EQ(lane_upkeep_live_pairs(world),
                      (std::vector<std::pair<u32, u32>>{{0, 1}, {1, 2}, {2, 3}, {0, 3}}));
            EXPECT_FALSE(try_add_new_phase_lanes(world.sim, {x, y}, wells));
            world.teardown();
            EXPECT_NE(velk::testing::read_file_bytes(folder / "audit.log").find("Creating Phase Lane (0,3)\n"),
                      std::string::npos);
        }
    } // namespace
} // namespace velk
