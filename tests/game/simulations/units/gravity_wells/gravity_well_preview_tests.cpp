#include "engine/math/polygon.h"
#include "engine/random/random_stream.h"
#include "game/game_client/rendering/gravity_well_props.h"
#include "game/simulations/core/stand_in_calls.h"
#include "game/simulations/units/gravity_wells/future_orbit_mock_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        TEST(gravity_well_outlines_test, each_area_is_the_merged_ring_of_its_circles)
        {
            test_world world;
            gravity_well_params params;
            // Radii at the definition's minimum of 2500, so nothing rescales.
            params.move_area_circles = {circle{{0.f, 0.f}, 2'500.f}};
            const gravity_well_data& single =
                *world.place_gravity_well({}, "test_gravity_well", params)->get_gravity_well_data();
            // The data's 64 points a circle, clockwise from +x.
            const std::vector<float2>& ring = single.get_move_area_data(0).outline;
            ASSERT_EQ(ring.size(), 64u);
            EXPECT_EQ(ring[0], (float2{2'500.f, 0.f}));
            EXPECT_NEAR(ring[16].x, 0.f, 1e-2f);
            EXPECT_NEAR(ring[16].y, -2'500.f, 1e-2f);
            EXPECT_TRUE(polygon{ring}.is_clockwise());
            EXPECT_FALSE(single.get_move_area_data(1).outline.empty());

            params.move_area_circles = {circle{{0.f, 0.f}, 2'500.f}, circle{{3'750.f, 0.f}, 2'500.f}};
            const gravity_well_data& pair =
                *world.place_gravity_well({}, "test_gravity_well", params)->get_gravity_well_data();
            const polygon merged{pair.get_move_area_data(0).outline};
            f32 min_x = 0.f;
            f32 max_x = 0.f;
            for (const float2& point : merged.vertices)
            {
                min_x = std::min(min_x, point.x);
                max_x = std::max(max_x, point.x);
            }
            EXPECT_NEAR(min_x, -2'500.f, 1e-2f);
            EXPECT_NEAR(max_x, 6'250.f, 1e-2f);
            for (const float2 inside : {float2{-1'250.f, 0.f}, float2{1'875.f, 0.f}, float2{5'000.f, 0.f}})
            {
                EXPECT_TRUE(merged.contains_point(inside)) << inside.x;
            }
            EXPECT_FALSE(merged.contains_point({1'875.f, 2'000.f}));
        }

        TEST(gravity_well_outlines_test, an_unusable_segment_count_is_reported_and_keeps_no_outline)
        {
            test_world world;
            gravity_well_params params;
            params.move_area_circles = {circle{{0.f, 0.f}, 100.f}};
            gravity_well_data& data =
                *world.place_gravity_well({}, "test_gravity_well", params)->get_gravity_well_data();
            game_uniforms& uniforms = world.sim.get_uniforms();
            const u64 kept = uniforms.main_view.move_area_polygon_segment_count;
            for (const u64 count : {u64{0}, u64{2}, u64{1'000'000'000'000}})
            {
                uniforms.main_view.move_area_polygon_segment_count = count;
                handler_recorder recorder;
                data.cache_move_area_polygons_for_rendering(uniforms);
                EXPECT_FALSE(recorder.alert_texts().empty()) << count;
                EXPECT_TRUE(data.get_move_area_data(0).outline.empty()) << count;
                EXPECT_TRUE(data.get_move_area_data(1).outline.empty()) << count;
            }
            uniforms.main_view.move_area_polygon_segment_count = kept;
            data.cache_move_area_polygons_for_rendering(uniforms);
            EXPECT_EQ(data.get_move_area_data(0).outline.size(), 64u);
        }

        TEST(gravity_well_outlines_test, circles_without_size_are_left_out_and_apart_circles_give_no_outline)
        {
            test_world world;
            gravity_well_params params;
            // The first radius cannot scale (reported once); the outline is
            // the second circle's ring.
            params.move_area_circles = {circle{{10.f, 0.f}, 0.f}, circle{{0.f, 0.f}, 100.f}};
            {
                handler_recorder recorder;
                const gravity_well_data& data =
                    *world.place_gravity_well({}, "test_gravity_well", params)->get_gravity_well_data();
                EXPECT_EQ(recorder.alert_texts().size(), 1u);
                ASSERT_EQ(data.get_move_area_data(0).outline.size(), 64u);
                EXPECT_EQ(data.get_move_area_data(0).outline[0], (float2{100.f, 0.f}));
            }
            params.move_area_circles = {circle{{0.f, 0.f}, 100.f}, circle{{50'000.f, 0.f}, 100.f},
                                        circle{{0.f, 50.f}, 100.f}};
            handler_recorder recorder;
            const gravity_well_data& apart =
                *world.place_gravity_well({}, "test_gravity_well", params)->get_gravity_well_data();
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>(2, "make_contour_merged_polygon failed within "
                                                  "gravity_well_data::cache_move_area_polygons_for_rendering"));
            EXPECT_TRUE(apart.get_move_area_data(0).outline.empty());
            EXPECT_TRUE(apart.get_move_area_data(1).outline.empty());
        }

        TEST(gravity_well_future_orbits_test, twins_copy_the_orbit_record_frames_and_give_the_blended_position)
        {
            test_world world;
            const test_world::small_galaxy real = world.place_small_galaxy();
            // The preview's copy of the galaxy, somewhere else.
            const std::array<unit*, 4> reals{real.a, real.b, real.moon_well, real.c};
            std::array<unit*, 4> twins{};
            for (std::size_t i = 0; i < reals.size(); ++i)
            {
                twins[i] = world.place_gravity_well({0.0, 0.0, 100'000.0 + 10'000.0 * i}, "test_gravity_well");
                twins[i]->get_gravity_well_data()->set_future_orbit_mock_data(
                    std::make_unique<future_orbit_mock_data>(*twins[i], *reals[i]));
                reals[i]->get_gravity_well_data()->set_future_orbit_mock_gravity_well(twins[i]);
            }
            unit* const twin_a = twins[0];
            unit* const twin_b = twins[1];
            unit* const twin_moon = twins[2];
            world.place_lane(twin_a, twin_b);
            unit* const doomed = world.place_lane(twin_b, twin_moon);
            doomed->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);

            gravity_well_data& mock = *twin_b->get_gravity_well_data();
            mock.setup_future_orbit_mock();
            const gravity_well_data& b = *real.b->get_gravity_well_data();
            EXPECT_EQ(mock.get_orbit_parent(), twin_a);
            EXPECT_EQ(mock.get_orbit_children(), std::vector<unit*>{twin_moon});
            EXPECT_EQ(mock.get_orbit_root_parent(),
                      b.get_orbit_root_parent() == nullptr
                          ? nullptr
                          : b.get_orbit_root_parent()->get_gravity_well_data()->get_future_orbit_mock_gravity_well());
            EXPECT_EQ(mock.get_orbit_radius(), b.get_orbit_radius());
            EXPECT_EQ(mock.get_orbit_angular_speed(), b.get_orbit_angular_speed());
            EXPECT_EQ(mock.get_orbit_linear_speed(), b.get_orbit_linear_speed());
            EXPECT_EQ(mock.get_orbit_time_in_hours(), b.get_orbit_time_in_hours());
            EXPECT_EQ(mock.get_orbit_axis(), b.get_orbit_axis());
            EXPECT_NE(b.get_orbit_time_in_hours(), 0.f);

            future_orbit_mock_data& frames = *mock.get_future_orbit_mock_data();
            const double3 first = twin_b->get_position();
            frames.record_frame(false);
            const double3 second = first + double3{1'000.0, 0.0, -3.0};
            twin_b->set_position(second);
            frames.record_frame(false);
            ASSERT_EQ(frames.get_frames().size(), 2u);
            // Only the live normal lane counts, named by its real far well.
            EXPECT_EQ(frames.get_frames().front().phase_lane_gravity_wells, std::vector<unit*>{real.a});
            EXPECT_EQ(frames.get_frames().front().basis.position, first);
            EXPECT_EQ(b.get_future_orbit_position(0, 1, 0.25f), (first + double3{250.0, 0.0, -0.75}));
            EXPECT_EQ(b.get_future_orbit_position(1, 0, 1.f), first);

            // Recycling reuses the oldest frame at the back; the count stays.
            const future_orbit_frame* const oldest = &frames.get_frames().front();
            const double3 third = second + double3{0.0, 0.0, 500.0};
            twin_b->set_position(third);
            frames.record_frame(true);
            ASSERT_EQ(frames.get_frames().size(), 2u);
            EXPECT_EQ(&frames.get_frames().back(), oldest);
            EXPECT_EQ(b.get_future_orbit_position(0, 1, 0.f), second);
            EXPECT_EQ(b.get_future_orbit_position(0, 1, 1.f), third);
            // A frame past the list is a programming error that reads nothing.
            handler_recorder recorder;
            EXPECT_EQ(b.get_future_orbit_position(0, 2, 0.5f), real.b->get_position());
            EXPECT_EQ(recorder.assert_texts(),
                      std::vector<std::string>{"frame_a < frames.size() && frame_b < frames.size()"});
        }

        TEST(gravity_well_props_test, an_instance_is_drawn_from_the_seed_plus_the_well_id_plus_the_offset)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            const u64 id = well->get_id().raw_value();
            gravity_well_data& data = *well->get_gravity_well_data();
            stand_in_call_recorder recorder;
            data.generate_props_instance(gravity_well_props{}, 7, 3);
            // The sum wraps: the largest seed plus one draws from the id alone.
            data.generate_props_instance(gravity_well_props{}, ~u64{0}, 1);
            EXPECT_EQ(
                recorder.calls,
                (std::vector<std::string>{
                    fmt::format("gravity_well_props_generate_instance {} {}", id, random_stream(10 + id).next_raw()),
                    fmt::format("gravity_well_props_generate_instance {} {}", id, random_stream(id).next_raw())}));
            // Nothing to pick until the renderer's meshes and clouds exist.
            EXPECT_TRUE(data.get_props_instance()._meshes.empty());
            EXPECT_TRUE(data.get_props_instance()._clouds.empty());
        }
    } // namespace
} // namespace velk
