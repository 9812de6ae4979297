#include "game/simulations/players/bookmarks/player_bookmark_change.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/game/test_world/determinism_harness.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        std::vector<u32> unit_release_ids(const std::vector<unit*>& units)
        {
            std::vector<u32> ids;
            for (const unit* each : units)
            {
                ids.push_back(each->get_id().value());
            }
            return ids;
        }

        // A ship of the owner staged in the well as a member of the fleet.
        unit* stage_unit_release_fleet_ship(test_world& world, player* owner, unit* well, unit* fleet)
        {
            create_unit_params params = world.make_params("test_ship");
            params.current_gravity_well = well;
            params.owner_player = owner;
            params.fleet = fleet;
            return world.stage_unit(params);
        }

        TEST(unit_release_test, a_batch_releases_by_rank_and_equal_ranks_in_staging_order)
        {
            test_world world;
            unit* const well_a = world.place_gravity_well({});
            unit* const well_b = world.place_gravity_well({100000.0, 0.0, 0.0});
            unit* const well_c = world.place_gravity_well({200000.0, 0.0, 0.0});
            unit* const lane = world.place_lane(well_b, well_c);
            unit* const planet = world.place_planet(well_a, {500.0, 0.0, 0.0});
            unit* const fleet = world.create_unit("test_fleet");
            unit* const rally_point = world.create_unit("test_rally_point");
            unit* const ship_1 = world.create_unit("test_ship", well_a);
            unit* const ship_2 = world.create_unit("test_ship", well_a);
            world.listener.clear();
            std::vector<std::string> expected;
            for (unit* each : {ship_2, ship_1, planet, fleet, lane, well_b, well_a, well_c, rally_point})
            {
                expected.push_back(fmt::format("released {}", each->to_string()));
            }

            simulation_units& units = world.sim.get_units();
            // Staged highest rank first; ships in the order 2, 1.
            for (unit* each : {rally_point, well_b, well_a, lane, fleet, planet, ship_2, ship_1, well_c})
            {
                units.stage_release_unit(*each);
            }
            world.commit();
            EXPECT_EQ(world.listener.events_starting_with("released "), expected);
        }

        TEST(unit_release_test, staging_twice_releases_once_and_the_unit_counts_as_released_at_once)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const ship = world.create_unit("test_ship", well);
            const std::string text = ship->to_string();
            world.listener.clear();
            world.sim.get_units().stage_release_unit(*ship);
            EXPECT_TRUE(ship->is_released());
            EXPECT_EQ(ship->get_current_gravity_well(), well);
            world.sim.get_units().stage_release_unit(*ship);
            world.commit();
            EXPECT_EQ(world.listener.events_starting_with("released "), std::vector<std::string>{"released " + text});
            EXPECT_EQ(world.sim.get_units().get_all_units(), std::vector<unit*>{well});
        }

        TEST(unit_release_test, a_unit_created_and_released_in_one_tick_is_announced_first)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            world.listener.clear();
            std::string text;
            world.run_tick([&](simulation_tick) {
                create_unit_params params = world.make_params("test_ship");
                params.current_gravity_well = well;
                unit* const ship = world.sim.get_units().stage_create_unit(params);
                text = ship->to_string();
                world.sim.get_units().stage_release_unit(*ship);
            });
            const std::vector<std::string> events = world.listener.events();
            const auto created = std::find(events.begin(), events.end(), "created " + text);
            const auto released = std::find(events.begin(), events.end(), "released " + text);
            ASSERT_NE(created, events.end());
            ASSERT_NE(released, events.end());
            EXPECT_LT(created, released);
            EXPECT_EQ(world.sim.get_units().get_all_units(), std::vector<unit*>{well});
        }

        TEST(unit_release_test, a_factorys_last_rally_point_goes_in_the_next_batch)
        {
            test_world world;
            player* const owner = world.add_player(1);
            unit* const well = world.place_gravity_well({});
            unit* const factory_1 = world.create_unit("test_factory", well, owner);
            unit* const factory_2 = world.create_unit("test_factory", well, owner);
            unit* const rally_point =
                world.sim.get_units().create_rally_point_formation(owner, destination{well, std::nullopt});
            ASSERT_NE(rally_point, nullptr);
            factory_1->get_unit_factory()->set_own_rally_point(world.sim, rally_point);
            factory_2->get_unit_factory()->set_own_rally_point(world.sim, rally_point);
            EXPECT_EQ(rally_point->get_rally_point_data()->get_linked_units(),
                      (std::vector<unit*>{factory_1, factory_2}));

            // The first user going leaves the rally point; the second takes it
            // with it, in a batch of its own after the factory's.
            world.sim.get_units().stage_release_unit(*factory_1);
            world.commit();
            EXPECT_FALSE(rally_point->is_released());
            EXPECT_EQ(rally_point->get_rally_point_data()->get_linked_units(), std::vector<unit*>{factory_2});
            const std::string rally_point_text = rally_point->to_string();
            const std::string factory_text = factory_2->to_string();
            world.listener.clear();
            world.sim.get_units().stage_release_unit(*factory_2);
            world.commit();
            EXPECT_EQ(world.listener.events_starting_with("released "),
                      (std::vector<std::string>{"released " + factory_text, "released " + rally_point_text}));
            EXPECT_EQ(world.sim.get_units().get_all_units(), std::vector<unit*>{well});
            EXPECT_TRUE(world.sim.get_units()._rally_points.empty());

            // A null rally point has no users to lose.
            world.sim.get_units().remove_rally_point_user(nullptr, *well);
        }

        TEST(unit_release_test, existence_loss_leaves_no_reference_and_writes_its_audit_lines)
        {
            velk::testing::temp_folder folder;
            test_world world;
            player* const owner = world.add_player(1);
            unit* const well = world.place_gravity_well({});
            unit* const fleet = world.create_unit("test_fleet", nullptr, owner);
            unit* const ship = stage_unit_release_fleet_ship(world, owner, well, fleet);
            unit* const other = world.create_unit("test_ship", well, owner);
            world.commit();
            unit* const torpedo = world.create_unit("test_torpedo", well);
            torpedo->get_torpedo_data()->set_target(world.sim, ship);
            unit* const rally_point =
                world.sim.get_units().create_rally_point_formation(owner, destination{ship, std::nullopt});
            owner->control_groups.apply_change(world.sim, named_integral<u64>(3), {ship->get_id(), other->get_id()});
            // Loot the ship collects, which also holds an order going to the
            // ship and attacking it (the collector's link is what reaches it).
            create_unit_params loot_params = world.make_params("test_ship");
            loot_params.current_gravity_well = well;
            loot_params.loot_params = loot_contents{};
            unit* const loot = world.stage_unit(loot_params);
            world.commit();
            loot->get_loot_data()->set_collector(ship);
            unit_order order;
            order.type = unit_order_type::attack;
            order.destination = {ship->get_id(), galaxy_offset{}};
            order.target_ids = {ship->get_id(), well->get_id()};
            loot->get_orders().add_order(order, add_unit_order_location::back);
            world.sim.get_units().get_unit_link_change_manager().commit_changes();
            ASSERT_TRUE(owner->bookmarks.insert(named_integral<u64>(0), {}, *fleet));
            ASSERT_EQ(rally_point->get_rally_point_data()->get_destination().target, ship);
            ASSERT_EQ(ship->get_links().units.size(), 3u);

            world.sim.open_audit_log(folder / "audit.log");
            const std::string ship_text = ship->to_string();
            const std::string fleet_text = fleet->to_string();
            world.listener.clear();
            world.sim.get_units().stage_release_unit(*ship);
            world.sim.get_units().stage_release_unit(*fleet);
            world.commit();

            EXPECT_EQ(torpedo->get_torpedo_data()->get_target(), nullptr);
            EXPECT_FALSE(rally_point->get_rally_point_data()->get_destination().has_value());
            EXPECT_TRUE(torpedo->get_links().units.empty());
            EXPECT_TRUE(rally_point->get_links().units.empty());
            EXPECT_EQ(loot->get_loot_data()->get_collector(), nullptr);
            EXPECT_TRUE(loot->get_links().units.empty());
            ASSERT_EQ(loot->get_orders().get_orders().size(), 1u);
            EXPECT_EQ(loot->get_orders().get_orders()[0].destination, destination_snapshot{});
            EXPECT_EQ(loot->get_orders().get_orders()[0].target_ids, std::vector<entity_id>{well->get_id()});
            EXPECT_EQ(owner->control_groups.get_groups()[3].units, std::vector<unit*>{other});
            EXPECT_EQ(owner->bookmarks.get_page_size(0), 0u);
            EXPECT_EQ(owner->units.get_all_units(), std::vector<unit*>{other});
            EXPECT_EQ(world.listener.events_starting_with("existence_lost "),
                      (std::vector<std::string>{"existence_lost " + ship_text + " 0",
                                                "existence_lost " + fleet_text + " 0"}));
            world.teardown();
            const std::string log = velk::testing::read_file_bytes(folder / "audit.log");
            EXPECT_NE(log.find("] Releasing unit : " + ship_text + "\n"), std::string::npos) << log;
            EXPECT_NE(log.find("] Releasing unit : " + fleet_text + "\n"), std::string::npos) << log;
        }

        // The world runs to the tick; a wreck dies there.
        unit* unit_release_kill_at(test_world& world, unit* well, u32 tick)
        {
            world.run_until_tick(tick);
            unit* const wreck = world.create_unit("test_wreck", well);
            EXPECT_TRUE(wreck->get_health().try_make_dead(world.sim, {}));
            return wreck;
        }

        TEST(unit_release_test, a_dead_unit_is_released_at_the_first_end_of_tick_at_its_time)
        {
            // test_wreck: release_time_after_death 5, spawn_debris_time 2.5.
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const wreck = unit_release_kill_at(world, well, 1000);
            EXPECT_DOUBLE_EQ(wreck->get_health().get_release_time(), 15.0);
            EXPECT_DOUBLE_EQ(wreck->get_health().get_spawn_debris_time(), 12.5);
            simulation_units& units = world.sim.get_units();
            EXPECT_EQ(units._dead_units_to_release, std::vector<unit*>{wreck});
            EXPECT_EQ(units._dead_units_to_spawn_debris, std::vector<unit*>{wreck});
            const std::string text = wreck->to_string();
            const struct
            {
                u32 run_to;
                bool is_debris_queued;
                bool is_alive;
            } steps[] = {{1249, true, true}, {1250, false, true}, {1499, false, true}, {1500, false, false}};
            for (const auto& step : steps)
            {
                world.run_until_tick(step.run_to);
                SCOPED_TRACE(step.run_to);
                EXPECT_EQ(!units._dead_units_to_spawn_debris.empty(), step.is_debris_queued);
                EXPECT_EQ(units.find_unit(entity_id(1)) != nullptr, step.is_alive);
            }
            EXPECT_TRUE(units._dead_units_to_release.empty());
            (void)text;
        }

        TEST(unit_release_test, dead_units_queue_by_time_then_id)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            world.run_until_tick(10);
            unit* const wreck_1 = world.create_unit("test_wreck", well);
            unit* const ship_2 = world.create_unit("test_ship", well);
            unit* const wreck_3 = world.create_unit("test_wreck", well);
            unit* const ship_4 = world.create_unit("test_ship", well);
            // Died in the order 3, 4, 1, 2 within one tick: the ships go at
            // the death time, the wrecks 5 s later; ids break the ties.
            for (unit* each : {wreck_3, ship_4, wreck_1, ship_2})
            {
                ASSERT_TRUE(each->get_health().try_make_dead(world.sim, {}));
            }
            simulation_units& units = world.sim.get_units();
            EXPECT_EQ(unit_release_ids(units._dead_units_to_release), (std::vector<u32>{2, 4, 1, 3}));
            EXPECT_EQ(unit_release_ids(units._dead_units_to_spawn_debris), (std::vector<u32>{1, 3}));

            // The ships are due at the end of the tick; a later death with a
            // smaller time goes before the wrecks.
            world.run_tick();
            EXPECT_EQ(unit_release_ids(units._dead_units_to_release), (std::vector<u32>{1, 3}));
            unit* const ship_5 = world.create_unit("test_ship", well);
            ASSERT_TRUE(ship_5->get_health().try_make_dead(world.sim, {}));
            EXPECT_EQ(unit_release_ids(units._dead_units_to_release), (std::vector<u32>{5, 1, 3}));

            // Suppressed debris queues no debris.
            unit* const wreck_6 = world.create_unit("test_wreck", well);
            ASSERT_TRUE(wreck_6->get_health().try_make_dead(world.sim, {nullptr, true}));
            EXPECT_EQ(unit_release_ids(units._dead_units_to_spawn_debris), (std::vector<u32>{1, 3}));
        }

        TEST(unit_release_test, a_dead_unit_released_early_leaves_both_queues)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const wreck = world.create_unit("test_wreck", well);
            ASSERT_TRUE(wreck->get_health().try_make_dead(world.sim, {}));
            ASSERT_EQ(well->get_gravity_well_data()->get_spatial_data().dead_units, std::vector<unit*>{wreck});
            world.sim.get_units().stage_release_unit(*wreck);
            world.commit();
            EXPECT_TRUE(world.sim.get_units()._dead_units_to_release.empty());
            EXPECT_TRUE(world.sim.get_units()._dead_units_to_spawn_debris.empty());
            EXPECT_TRUE(well->get_gravity_well_data()->get_spatial_data().dead_units.empty());
        }

        TEST(unit_release_test, a_death_is_announced_audited_and_leaves_the_fleet)
        {
            velk::testing::temp_folder folder;
            test_world world;
            player* const owner = world.add_player(1);
            unit* const well = world.place_gravity_well({});
            unit* const fleet = world.create_unit("test_fleet", nullptr, owner);
            unit* const ship = stage_unit_release_fleet_ship(world, owner, well, fleet);
            unit* const killer = world.create_unit("test_ship", well);
            world.commit();
            world.sim.open_audit_log(folder / "audit.log");
            world.listener.clear();
            ASSERT_TRUE(ship->get_health().try_make_dead(world.sim, {killer, false}));
            EXPECT_FALSE(ship->get_health().try_make_dead(world.sim, {}));
            EXPECT_EQ(world.listener.events_starting_with("made_dead "),
                      std::vector<std::string>{fmt::format("made_dead {}", ship->to_string())});
            EXPECT_TRUE(fleet->get_fleet_data()->get_units().empty());
            EXPECT_EQ(ship->get_owner_fleet(), nullptr);
            // Still in its well and the registry until released.
            EXPECT_EQ(ship->get_current_gravity_well(), well);
            EXPECT_EQ(world.sim.get_units().find_unit(ship->get_id()), ship);
            const std::string line =
                fmt::format("Adding dead unit {} , source={}\n", ship->to_string(), killer->to_string());
            world.teardown();
            const std::string log = velk::testing::read_file_bytes(folder / "audit.log");
            EXPECT_NE(log.find(line), std::string::npos) << log;
        }

        TEST(unit_release_test, a_death_keeps_only_factory_launch_orders_and_a_release_keeps_none)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const ship = world.create_unit("test_ship", well);
            unit* const wreck = world.create_unit("test_ship", well);
            for (unit* each : {ship, wreck})
            {
                for (const unit_order_source_type source :
                     {unit_order_source_type::command, unit_order_source_type::factory_launch,
                      unit_order_source_type::trade_ship})
                {
                    unit_order order;
                    order.type = unit_order_type::move;
                    order.source_type = source;
                    each->get_orders().add_order(order, add_unit_order_location::back);
                }
            }
            ASSERT_TRUE(wreck->get_health().try_make_dead(world.sim, {}));
            ASSERT_EQ(wreck->get_orders().get_orders().size(), 1u);
            EXPECT_EQ(wreck->get_orders().get_orders()[0].source_type, unit_order_source_type::factory_launch);
            ship->get_orders().clear_orders(world.sim, true);
            EXPECT_TRUE(ship->get_orders().get_orders().empty());
            // The wreck's remaining order goes with it.
            world.sim.get_units().stage_release_unit(*wreck);
            world.commit();
            EXPECT_EQ(world.sim.get_units().get_all_units(), (std::vector<unit*>{well, ship}));
        }

        TEST(unit_release_test, loot_keeps_its_collector_through_a_save)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const collector = world.create_unit("test_ship", well);
            create_unit_params params = world.make_params("test_ship");
            params.current_gravity_well = well;
            params.loot_params = loot_contents{};
            unit* const loot = world.stage_unit(params);
            world.commit();
            u32 before = 0;
            loot->make_checksum(before, nullptr);
            loot->get_loot_data()->set_collector(collector);
            EXPECT_EQ(make_checksum(*loot->get_loot_data()),
                      make_checksum(loot_contents{}) + collector->get_id().value());
            u32 after = 0;
            loot->make_checksum(after, nullptr);
            EXPECT_NE(after, before);
            test_world loaded(velk::testing::test_world_options::not_set_up());
            std::string error;
            ASSERT_TRUE(velk::testing::read_state_json(loaded, velk::testing::write_state_json(world), &error))
                << error;
            simulation_units& units = loaded.sim.get_units();
            unit* const loaded_loot = units.find_unit(loot->get_id());
            unit* const loaded_collector = units.find_unit(collector->get_id());
            ASSERT_NE(loaded_loot, nullptr);
            EXPECT_EQ(loaded_loot->get_loot_data()->get_collector(), loaded_collector);
            // The loot going releases the collector's link.
            units.stage_release_unit(*loaded_loot);
            loaded.commit();
            EXPECT_TRUE(loaded_collector->get_links().units.empty());
        }
    } // namespace
} // namespace velk
