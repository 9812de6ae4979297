#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/gravity_wells/pip_group.h"
#include "game/simulations/units/gravity_wells/pip_group_definition.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "tests/game/test_world/determinism_harness.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;
        using velk::testing::validation_error_list;

        // Players 0 (the viewer), 1 (cease-fire with 0), 2 (enemy) and the NPC 10.
        struct pip_fixture
        {
            test_world world;
            player* viewer = world.add_player(0);
            player* ally = world.add_player(1);
            player* enemy = world.add_player(2);
            player* npc = world.add_npc_player(10);
            unit* well = nullptr;

            pip_fixture()
            {
                viewer->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *ally, true);
                ally->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *viewer, true);
                well = world.place_gravity_well({}, "test_gravity_well");
                // The viewer sees the live units unless a test says otherwise.
                well->get_gravity_well_data()
                    ->get_player_data(player_index(0))
                    ->best_detection_provided_by_this_player = 2;
            }
            player* by_index(u16 index) const
            {
                return index == 65535 ? nullptr : world.sim.get_players().get_player(player_index(index));
            }
        };

        TEST(pip_group_test, units_are_sorted_into_planet_defenses_friendly_and_enemy_ships)
        {
            pip_fixture f;
            unit* unowned_planet = f.world.place_planet(f.well, {100.0, 0.0, 0.0});
            unit* npc_planet = f.world.place_planet(f.well, {200.0, 0.0, 0.0});
            unit* viewer_planet = f.world.place_planet(f.well, {300.0, 0.0, 0.0});
            change_unit_owner_player(f.world.sim, *npc_planet, f.npc, false, true, true);
            change_unit_owner_player(f.world.sim, *viewer_planet, f.viewer, false, true, true);
            const unit* star = f.world.place_fixture(f.well, {400.0, 0.0, 0.0}, "test_star");

            constexpr u16 none = 65535;
            const unit_definition& frigate = f.world.get_unit_definition("test_ship");
            const unit_definition& starbase = f.world.get_unit_definition("test_factory");
            const unit_definition& structure = f.world.get_unit_definition("test_planet_structure");
            using enum pip_group_type;
            struct classify_case
            {
                const char* name;
                const unit* fixture;
                u16 owner;
                const unit_definition* definition;
                bool is_planet_defense_kind;
                bool has_viewer;
                pip_group_type expected;
            };
            const std::vector<classify_case> cases = {
                {"unowned planet, NPC unit", unowned_planet, 10, &frigate, false, true, planet_orbit},
                {"unowned planet, no owner", unowned_planet, none, &frigate, false, true, planet_orbit},
                {"unowned planet, own frigate", unowned_planet, 0, &frigate, false, true, friendly_ships},
                {"unowned planet, enemy frigate", unowned_planet, 2, &frigate, false, true, enemy_ships},
                {"NPC planet, its NPC", npc_planet, 10, &frigate, false, true, planet_orbit},
                {"NPC planet, a playable starbase", npc_planet, 0, &starbase, false, true, friendly_ships},
                {"NPC planet, no owner", npc_planet, none, &frigate, false, true, enemy_ships},
                {"own planet, allied starbase", viewer_planet, 1, &starbase, false, true, planet_orbit},
                {"own planet, own structure", viewer_planet, 0, &structure, false, true, planet_orbit},
                {"own planet, allied defense kind", viewer_planet, 1, &frigate, true, true, planet_orbit},
                {"own planet, allied frigate", viewer_planet, 1, &frigate, false, true, friendly_ships},
                {"own planet, enemy starbase", viewer_planet, 2, &starbase, false, true, enemy_ships},
                {"own planet, allied frigate, no viewer", viewer_planet, 1, &frigate, false, false, enemy_ships},
                {"star, NPC unit", star, 10, &frigate, false, true, enemy_ships},
                {"star, own starbase", star, 0, &starbase, false, true, friendly_ships},
                {"lane, own frigate", nullptr, 0, &frigate, false, true, friendly_ships},
                {"lane, own frigate, no viewer", nullptr, 0, &frigate, false, false, enemy_ships},
            };
            for (const classify_case& each : cases)
            {
                const player_index owner = each.owner == none ? player_index() : player_index(each.owner);
                EXPECT_EQ(pip_group_set::classify(f.world.sim, owner, *each.definition, each.is_planet_defense_kind,
                                                  each.fixture, each.has_viewer ? f.viewer : nullptr),
                          each.expected)
                    << each.name;
            }
            EXPECT_EQ(to_string(pip_group_type::enemy_ships), "enemy_ships");
        }

        TEST(pip_group_test, pips_weigh_supply_and_the_viewer_sorts_first)
        {
            pip_fixture f;
            f.world.create_unit("test_ship", f.well, f.viewer);              // frigate, supply 1
            unit* scout = f.world.create_unit("unit_scout", f.well, f.ally); // frigate, supply 2
            f.world.create_unit("unit_carrier", f.well, f.ally);             // capital ship, supply 10
            f.world.create_unit("unit_scout", f.well, f.enemy);
            unit* dead = f.world.create_unit("unit_carrier", f.well, f.enemy);
            ASSERT_TRUE(dead->get_health().try_make_dead(f.world.sim, {}));

            gravity_well_data& data = *f.well->get_gravity_well_data();
            scout->get_user_interface_data()._is_selected = true;
            data.rebuild_pip_groups_for_player(f.world.sim, f.viewer);
            const pip_group& friendly = data.pip_groups.get_group(pip_group_type::friendly_ships);
            EXPECT_EQ(friendly.get_units().size(), 3u);
            EXPECT_EQ(friendly.get_total_supply(), 13u);
            ASSERT_EQ(friendly.get_owners().size(), 2u);
            // The viewer first although its ally has more pips.
            EXPECT_EQ(friendly.get_owners()[0], player_index(0));
            EXPECT_EQ(friendly.get_owners()[1], player_index(1));
            const pip_owner_counts& ally = friendly.get_owner_counts(player_index(1));
            EXPECT_EQ(ally.total, 12u);
            EXPECT_EQ(ally.total_by_pip_type[static_cast<std::size_t>(pip_type::capital_ship)], 10u);
            EXPECT_EQ(ally.total_by_pip_type[static_cast<std::size_t>(pip_type::frigate)], 2u);
            EXPECT_EQ(ally.selected_total, 2u);
            EXPECT_EQ(ally.selected_by_pip_type[static_cast<std::size_t>(pip_type::frigate)], 2u);
            // The dead carrier has no pips.
            const pip_group& enemies = data.pip_groups.get_group(pip_group_type::enemy_ships);
            EXPECT_EQ(enemies.get_units().size(), 1u);
            EXPECT_EQ(data.pip_groups.get_largest_total(), 13u);

            // Without a viewer nothing is friendly.
            data.rebuild_pip_groups_for_player(f.world.sim, nullptr);
            EXPECT_TRUE(data.pip_groups.get_group(pip_group_type::friendly_ships).get_units().empty());
            EXPECT_EQ(data.pip_groups.get_group(pip_group_type::enemy_ships).get_units().size(), 4u);
            // Owners by total.
            const pip_group& all = data.pip_groups.get_group(pip_group_type::enemy_ships);
            EXPECT_EQ(all.get_owners(), (std::vector<player_index>{player_index(1), player_index(2), player_index(0)}));
            scout->get_user_interface_data()._is_selected = false;

            // A unit leaving the well leaves its group at once; counts wait.
            data.pip_groups.remove_unit(*scout);
            EXPECT_EQ(all.get_units().size(), 3u);
            EXPECT_EQ(all.get_total_supply(), 13u);
            EXPECT_EQ(all.get_owner_counts(player_index(1)).total, 12u);
        }

        TEST(pip_group_test, a_unit_without_supply_is_listed_but_adds_no_pips)
        {
            pip_fixture f;
            std::unique_ptr<entity_definition> loaded =
                test_world_data::get().factories().unit.load_detached_definition("test_ship");
            ASSERT_NE(loaded, nullptr);
            auto* free_ship = static_cast<unit_definition*>(loaded.get());
            free_ship->build->supply_cost = 0;
            create_unit_params params(create_unit_source::test, free_ship, galaxy_transform{});
            params.current_gravity_well = f.well;
            params.owner_player = f.enemy;
            unit* free_unit = f.world.stage_unit(params);
            f.world.commit();

            gravity_well_data& data = *f.well->get_gravity_well_data();
            data.rebuild_pip_groups_for_player(f.world.sim, f.viewer);
            const pip_group& enemies = data.pip_groups.get_group(pip_group_type::enemy_ships);
            EXPECT_EQ(enemies.get_units().size(), 1u);
            EXPECT_TRUE(enemies.get_owners().empty());
            EXPECT_EQ(enemies.get_owner_counts(player_index(2)).total, 0u);

            // An owner beyond the counts is reported and adds nothing.
            pip_group lone;
            lone.setup(f.world.sim.get_players());
            handler_recorder recorder;
            lone.add_pips(player_index(900), f.world.get_unit_definition("test_ship"), 1, false);
            EXPECT_TRUE(lone.get_owners().empty());
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
            lone.add_pips(player_index(), f.world.get_unit_definition("test_ship"), 1, false);
            EXPECT_EQ(recorder.assert_texts().size(), 1u);

            f.world.sim.get_units().stage_release_unit(*free_unit);
            f.world.commit();
            EXPECT_TRUE(enemies.get_units().empty());
        }

        TEST(pip_group_test, a_well_not_fully_detected_shows_the_recorded_counts_or_nothing)
        {
            pip_fixture f;
            f.world.create_unit("unit_carrier", f.well, f.enemy);
            gravity_well_data& data = *f.well->get_gravity_well_data();
            gravity_well_player_data& record = *data.get_player_data(player_index(0));
            record.best_detection_provided_by_this_player = 0;

            // Never detected: nothing, whatever another viewer saw.
            data.rebuild_pip_groups_for_player(f.world.sim, nullptr);
            EXPECT_EQ(data.pip_groups.get_largest_total(), 10u);
            data.rebuild_pip_groups_for_player(f.world.sim, f.viewer);
            EXPECT_EQ(data.pip_groups.get_largest_total(), 0u);
            EXPECT_TRUE(data.pip_groups.get_group(pip_group_type::enemy_ships).get_units().empty());

            // Detected before: the counts of the snapshot.
            record.last_detected_tick = simulation_tick(1);
            unit_count_entry scouts;
            scouts.unit_definition = &f.world.get_unit_definition("unit_scout");
            scouts.player_index = player_index(2);
            scouts.count = 3;
            unit_count_entry allied = scouts;
            allied.player_index = player_index(1);
            allied.count = 1;
            unit_count_entry no_pips = scouts;
            no_pips.unit_definition = &f.world.get_unit_definition("test_gravity_well");
            record.last_detected_data.attackable_enemy_units = {scouts, no_pips};
            record.last_detected_data.attackable_friendly_not_self_units = {allied};
            data.rebuild_pip_groups_for_player(f.world.sim, f.viewer);
            const pip_group& enemies = data.pip_groups.get_group(pip_group_type::enemy_ships);
            EXPECT_TRUE(enemies.get_units().empty());
            EXPECT_EQ(enemies.get_unit_count_entries().size(), 1u);
            EXPECT_EQ(enemies.get_total_supply(), 6u);
            EXPECT_EQ(enemies.get_owner_counts(player_index(2)).total, 6u);
            EXPECT_EQ(data.pip_groups.get_group(pip_group_type::friendly_ships).get_owner_counts(player_index(1)).total,
                      2u);
            EXPECT_EQ(data.pip_groups.get_largest_total(), 6u);

            // Fully detected again: the live units.
            record.best_detection_provided_by_this_player = 2;
            data.rebuild_pip_groups_for_player(f.world.sim, f.viewer);
            EXPECT_EQ(data.pip_groups.get_group(pip_group_type::enemy_ships).get_units().size(), 1u);
        }

        TEST(pip_group_test, rebuilding_every_group_leaves_the_simulation_checksum_alone)
        {
            test_world world;
            velk::testing::populate_determinism_world(world);
            const simulation_checksum before = world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
            const std::string state_before = velk::testing::write_state_json(world);
            for (player* each : world.sim.get_players().get_playable_players())
            {
                rebuild_all_pip_groups_for_player(world.sim, each);
            }
            rebuild_all_pip_groups_for_player(world.sim, nullptr);
            u64 listed = 0;
            for (unit* each : world.sim.get_units()._gravity_wells)
            {
                for (u32 type = 0; type < 3; ++type)
                {
                    listed +=
                        each->get_gravity_well_data()->pip_groups.get_group(pip_group_type(type)).get_units().size();
                }
            }
            EXPECT_GT(listed, 0u);
            EXPECT_EQ(world.sim.make_checksum(simulation_checksum_quality::full, nullptr), before);
            EXPECT_EQ(velk::testing::write_state_json(world), state_before);
            world.run_ticks(20);
        }

        TEST(pip_group_definition_test, each_check_reports_its_message_and_an_untiled_brush_stops_them)
        {
            struct definition_case
            {
                i32 considered_full_supply_cost;
                std::optional<u32> tile_count;
                u64 offset_count;
                std::vector<std::string> expected;
            };
            const std::vector<definition_case> cases = {
                {10, 3u, 3, {}},
                {0, 3u, 3, {"'considered_full_supply_cost' must be > 0"}},
                {5, std::nullopt, 3, {"pips_brush must be tiled"}},
                {-1, std::nullopt, 0, {"'considered_full_supply_cost' must be > 0", "pips_brush must be tiled"}},
                {5, 4u, 3, {"pips_brush tiles total_count (4) != pip_offsets (3)"}},
            };
            for (const definition_case& each : cases)
            {
                pip_group_definition record;
                record.considered_full_supply_cost = each.considered_full_supply_cost;
                record.pip_offsets.resize(each.offset_count);
                validation_error_list errors;
                validate_pip_group_definition(record, each.tile_count, errors);
                EXPECT_EQ(errors.errors, each.expected) << each.considered_full_supply_cost;
            }
        }
    } // namespace
} // namespace velk
