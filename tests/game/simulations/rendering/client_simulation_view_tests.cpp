#include "game/simulations/rendering/client_simulation_view.h"

#include "game/simulations/players/player.h"
#include "game/simulations/rendering/smooth_progress_state.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // The units the view lists for its one well or lane.
        std::vector<unit*> client_view_units_of(const client_simulation_view& view,
                                                const std::vector<client_simulation_view_entry>& entries,
                                                const std::vector<unit*>& units, const unit* listed)
        {
            for (const client_simulation_view_entry& entry : entries)
            {
                if (entry.listed == listed)
                {
                    return {units.begin() + entry.first_unit_index,
                            units.begin() + entry.first_unit_index + entry.unit_count};
                }
            }
            (void)view;
            return {};
        }

        // A well with a planet, a ship of the viewer's enemy and its fleet, a
        // fully unbuilt ship of the viewer and a fleet without an owner.
        struct client_view_scene
        {
            player* viewer = nullptr;
            player* other = nullptr;
            unit* well = nullptr;
            unit* planet = nullptr;
            unit* ship = nullptr;
            unit* fleet = nullptr;
            unit* unbuilt = nullptr;
            unit* unowned_fleet = nullptr;
        };

        client_view_scene place_client_view_scene(test_world& world)
        {
            client_view_scene scene;
            scene.viewer = world.add_player(0);
            scene.other = world.add_player(1);
            scene.well = world.place_gravity_well({});
            scene.planet = world.place_planet(scene.well, {100.0, 0.0, 0.0});
            scene.ship = world.create_unit("test_ship", scene.well, scene.other, {200.0, 0.0, 0.0});
            scene.fleet = world.create_unit("test_fleet", scene.well, scene.other, {300.0, 0.0, 0.0});
            create_unit_params params = world.make_params("test_ship", {400.0, 0.0, 0.0});
            params.current_gravity_well = scene.well;
            params.owner_player = scene.viewer;
            params.build_params = unit_build_params{0.f};
            scene.unbuilt = world.stage_unit(params);
            world.commit();
            scene.unowned_fleet = world.create_unit("test_fleet", scene.well, nullptr, {500.0, 0.0, 0.0});
            return scene;
        }

        TEST(client_simulation_view_test, a_well_lists_what_the_viewer_knows_of_it)
        {
            test_world world;
            const client_view_scene scene = place_client_view_scene(world);
            EXPECT_TRUE(scene.unbuilt->is_fully_unbuilt());
            gravity_well_player_data& record =
                *scene.well->get_gravity_well_data()->get_player_data(scene.viewer->get_player_index());

            struct knowledge_case
            {
                bool is_known;
                bool was_detected;
                u32 detection;
                bool is_listed;
                std::vector<unit*> expected;
            };
            const knowledge_case cases[] = {
                {false, false, 0, false, {}},
                {true, false, 1, true, {}},
                {true, true, 1, true, {scene.planet}},
                // Full detection: everything but the fleets it does not own.
                {true, true, 2, true, {scene.planet, scene.ship, scene.unbuilt}},
            };
            client_simulation_view view;
            for (const knowledge_case& each : cases)
            {
                record.is_existence_known = each.is_known;
                record.last_detected_tick = each.was_detected ? simulation_tick(0) : simulation_tick();
                record.best_detection_provided_by_allied_players = each.detection;
                make_client_simulation_view(view, world.sim, scene.viewer->get_player_index());
                EXPECT_EQ(view.gravity_wells.size(), each.is_listed ? 1u : 0u) << (&each - cases);
                EXPECT_EQ(client_view_units_of(view, view.gravity_wells, view.gravity_well_units, scene.well),
                          each.expected)
                    << (&each - cases);
            }
            EXPECT_EQ(view.tick, world.sim.get_current_tick());
            EXPECT_EQ(view.visibility_version, scene.viewer->visibility_version.load());

            // The other player sees its fleet but not the viewer's unbuilt ship.
            gravity_well_player_data& other_record =
                *scene.well->get_gravity_well_data()->get_player_data(scene.other->get_player_index());
            other_record.is_existence_known = true;
            other_record.best_detection_provided_by_this_player = 2;
            make_client_simulation_view(view, world.sim, scene.other->get_player_index());
            EXPECT_EQ(client_view_units_of(view, view.gravity_wells, view.gravity_well_units, scene.well),
                      (std::vector<unit*>{scene.planet, scene.ship, scene.fleet}));

            // Without a viewer: every well, every unit but the hidden ones a
            // player owns.
            make_client_simulation_view(view, world.sim, player_index());
            EXPECT_EQ(view.visibility_version, 0xffffffffu);
            EXPECT_EQ(client_view_units_of(view, view.gravity_wells, view.gravity_well_units, scene.well),
                      (std::vector<unit*>{scene.planet, scene.ship, scene.unowned_fleet}));
        }

        TEST(client_simulation_view_test, a_lane_lists_units_by_the_viewers_detection)
        {
            test_world world;
            player* const viewer = world.add_player(0);
            player* const other = world.add_player(1);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            unit* const own = world.create_unit("test_ship", nullptr, viewer);
            unit* const foreign = world.create_unit("test_ship", nullptr, other);
            for (unit* traveller : {own, foreign})
            {
                change_unit_gravity_wells_and_phase_lane(world.sim, *traveller,
                                                         {nullptr, galaxy.b, galaxy.lane_ab, nullptr}, true);
            }
            phase_lane_player_data& record =
                *galaxy.lane_ab->get_phase_lane_data()->get_player_data(viewer->get_player_index());
            record.is_existence_known = true;
            struct detection_case
            {
                u32 detection;
                std::vector<unit*> expected;
            };
            const detection_case cases[] = {
                {0, {}},
                // Partial detection lists only the viewer's units that detect
                // for themselves (trade ships); a warship is not one.
                {1, {}},
                {2, {own, foreign}},
            };
            client_simulation_view view;
            for (const detection_case& each : cases)
            {
                record.best_detection_provided_by_this_player = each.detection;
                make_client_simulation_view(view, world.sim, viewer->get_player_index());
                EXPECT_EQ(client_view_units_of(view, view.phase_lanes, view.phase_lane_units, galaxy.lane_ab),
                          each.expected)
                    << each.detection;
            }
            // A lane the viewer does not know of is left out.
            record.is_existence_known = false;
            make_client_simulation_view(view, world.sim, viewer->get_player_index());
            for (const client_simulation_view_entry& entry : view.phase_lanes)
            {
                EXPECT_NE(entry.listed, galaxy.lane_ab);
            }
            for (unit* traveller : {own, foreign})
            {
                change_unit_gravity_wells_and_phase_lane(world.sim, *traveller, {}, true);
            }
        }

        TEST(client_simulation_view_test, the_visibility_version_rises_as_units_enter_leave_and_are_made)
        {
            test_world world;
            player* const viewer = world.add_player(0);
            unit* const well = world.place_gravity_well({});
            u32 before = viewer->visibility_version.load();
            unit* const ship = world.create_unit("test_ship", nullptr, nullptr);
            EXPECT_GT(viewer->visibility_version.load(), before);
            before = viewer->visibility_version.load();
            change_unit_gravity_wells_and_phase_lane(world.sim, *ship,
                                                     unit_gravity_wells_and_phase_lane::make_in_gravity_well(well), true);
            EXPECT_GT(viewer->visibility_version.load(), before);
            before = viewer->visibility_version.load();
            world.sim.get_units().stage_release_unit(*ship);
            world.commit();
            EXPECT_GT(viewer->visibility_version.load(), before);
        }

        TEST(smooth_progress_state_test, the_value_follows_the_last_step_over_the_interval_and_never_exceeds_one)
        {
            smooth_progress_state state;
            EXPECT_EQ(state.get_value(2.f, 1.5f, 10.f), 1.f);
            EXPECT_EQ(state.get_value(2.f, 0.25f, 10.f), 0.25f);
            f32 value = 0.5f;
            state.apply_change(value, 0.25f, 10.f);
            EXPECT_EQ(value, 0.75f);
            struct progress_case
            {
                f32 now;
                f32 expected;
            };
            for (const progress_case each : {progress_case{10.f, 0.75f}, progress_case{11.f, 0.875f},
                                             progress_case{12.f, 1.f}, progress_case{50.f, 1.f}})
            {
                EXPECT_EQ(state.get_value(2.f, value, each.now), each.expected) << each.now;
            }
            value = 0.9f;
            EXPECT_EQ(state.get_value(2.f, value, 11.f), 1.f);
            handler_recorder recorder;
            EXPECT_LE(state.get_value(0.f, value, 9.f), 1.f);
            EXPECT_EQ(recorder.assert_texts(),
                      (std::vector<std::string>{"update_interval > 0.f", "real_time >= _last_update_time"}));
        }
    } // namespace
} // namespace velk
