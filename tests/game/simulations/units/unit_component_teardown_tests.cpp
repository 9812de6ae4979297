#include "engine/utility/memory_pool.h"
#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/asteroids/asteroid_data.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/physics/unit_physics_data_manager.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_params.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_component_teardown.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        struct teardown_report
        {
            std::string text;
            std::string source_file;
        };

        // The recorded assertion texts with the last part of their source path.
        std::vector<teardown_report> teardown_reports(const handler_recorder& recorder)
        {
            std::vector<teardown_report> reports;
            for (const auto& each : recorder.asserts())
            {
                const std::size_t slash = each.source_path.find_last_of("/\\");
                reports.push_back({each.text, each.source_path.substr(slash + 1)});
            }
            return reports;
        }

        void expect_teardown_reports(const handler_recorder& recorder, const std::vector<teardown_report>& expected)
        {
            const std::vector<teardown_report> reports = teardown_reports(recorder);
            ASSERT_EQ(reports.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
            {
                EXPECT_EQ(reports[i].text, expected[i].text) << i;
                EXPECT_EQ(reports[i].source_file, expected[i].source_file) << i;
            }
        }

        TEST(unit_component_teardown_test, each_failed_check_reaches_the_handler_in_order_from_its_component)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const ship = world.create_unit("test_ship", well);
            unit* const other_ship = world.create_unit("test_ship", well);
            handler_recorder recorder(error_handler_result::skip);

            // A structure still on an asteroid fails only the asteroid check.
            structure_data structure{false};
            structure.set_attached_asteroid(ship);
            EXPECT_FALSE(structure.check_teardown());
            structure.set_owner_planet(other_ship);
            EXPECT_FALSE(structure.check_teardown());
            expect_teardown_reports(recorder, {{"_attached_asteroid == nullptr", "structure_data.cpp"},
                                               {"_owner_planet == nullptr", "structure_data.cpp"},
                                               {"_attached_asteroid == nullptr", "structure_data.cpp"}});
            structure.set_owner_planet(nullptr);
            structure.set_attached_asteroid(nullptr);
            recorder.clear();

            asteroid_data asteroid;
            asteroid.planet_owner = ship;
            asteroid.attached_structures.push_back(other_ship);
            EXPECT_FALSE(asteroid.check_teardown());
            expect_teardown_reports(recorder, {{"_owner_planet == nullptr", "asteroid_data.cpp"},
                                               {"_attached_structures.empty()", "asteroid_data.cpp"}});
            recorder.clear();

            // A port still listing its trade ship.
            unit* const port_unit = world.create_unit("test_trade_port", well);
            create_unit_params trade_ship = world.make_params("test_ship", {});
            trade_ship.current_gravity_well = well;
            trade_ship.trade_ship_params = trade_ship_params{port_unit, {}};
            unit* const staged_trade_ship = world.stage_unit(trade_ship);
            world.commit();
            const trade_port_data& port = *port_unit->get_trade_port_data();
            EXPECT_FALSE(port.check_teardown());
            EXPECT_TRUE(trade_port_data::remove_trade_ship(*staged_trade_ship));
            EXPECT_TRUE(port.check_teardown());
            expect_teardown_reports(recorder, {{"_trade_ships.empty()", "trade_port_data.cpp"}});
            recorder.clear();

            fleet_data fleet;
            fleet.set_leader(ship);
            EXPECT_FALSE(fleet.check_teardown());
            fleet.set_leader(nullptr);
            expect_teardown_reports(recorder, {{"_leader == nullptr", "fleet_data.cpp"}});
            recorder.clear();

            // Checks that pass report nothing.
            EXPECT_TRUE(structure.check_teardown());
            EXPECT_TRUE(fleet.check_teardown());
            EXPECT_TRUE(phase_lane_data().check_teardown());
            EXPECT_TRUE(rally_point_data().check_teardown());
            EXPECT_TRUE(recorder.asserts().empty());
        }

        TEST(unit_component_teardown_test, live_links_of_a_rally_point_and_a_factory_are_reported)
        {
            test_world world;
            player* const owner = world.add_player(0);
            unit* const well_a = world.place_gravity_well({});
            unit* const well_b = world.place_gravity_well({100000.0, 0.0, 0.0});
            unit* const lane = world.place_lane(well_a, well_b);
            unit* const factory = world.create_unit("test_factory", well_a, owner);
            unit* const rally_point = world.create_unit("test_rally_point", well_a, owner);
            unit* const ship = world.create_unit("test_ship", well_a, owner);
            ASSERT_NE(factory->get_unit_factory(), nullptr);
            ASSERT_NE(rally_point->get_rally_point_data(), nullptr);
            handler_recorder recorder(error_handler_result::skip);

            rally_point_data& rally = *rally_point->get_rally_point_data();
            rally.set_destination(world.sim, destination{ship, std::nullopt});
            rally.add_linked_unit(*ship);
            EXPECT_FALSE(rally.check_teardown());
            EXPECT_TRUE(rally.try_remove_linked_unit(*ship));
            rally.clear_destination(world.sim);
            EXPECT_TRUE(rally.check_teardown());

            unit_factory& built_by = *factory->get_unit_factory();
            built_by.set_own_rally_point(world.sim, nullptr);
            EXPECT_TRUE(built_by.check_teardown());
            built_by.set_own_rally_point(world.sim, rally_point);
            EXPECT_FALSE(built_by.check_teardown());
            built_by.set_own_rally_point(world.sim, nullptr);

            EXPECT_TRUE(lane->get_phase_lane_data()->check_teardown());
            expect_teardown_reports(recorder, {{"_linked_units.empty()", "rally_point_data.cpp"},
                                               {"!_destination.has_value()", "rally_point_data.cpp"},
                                               {"_rally_point == nullptr", "unit_factory.cpp"}});
        }

        TEST(unit_component_teardown_test, loot_carriers_items_and_fleets_report_every_live_link_in_order)
        {
            test_world world;
            player* const owner = world.add_player(0);
            unit* const well = world.place_gravity_well({});
            unit* const ship = world.create_unit("test_ship", well, owner);
            unit* const collector = world.create_unit("test_ship", well, owner);
            // A planet's factory: a fleet keeps no structure's.
            unit* const factory = world.place_planet(well, {2000.0, 0.0, 0.0});
            unit* const fleet_unit = world.create_unit("test_fleet", well, owner);
            handler_recorder recorder(error_handler_result::skip);

            unit_loot_data loot;
            loot.this_unit.set(ship);
            loot.set_collector(collector);
            EXPECT_FALSE(loot.check_teardown());
            loot.clear_collector();
            EXPECT_TRUE(loot.check_teardown());

            carrier_data carrier;
            carrier.add_strikecraft(*collector, 0);
            EXPECT_FALSE(carrier.check_teardown());
            EXPECT_TRUE(carrier.detach_strikecraft(*collector));
            EXPECT_TRUE(carrier.check_teardown());
            expect_teardown_reports(recorder, {{"_collection_unit == nullptr", "unit_loot_data.cpp"},
                                               {"_no_slot_strikecraft.empty()", "carrier_data.cpp"}});
            recorder.clear();

            // An item still in a slot: listed, known, and one slot of 24 taken.
            unit_item_definition component(resource_id("component"), resource_address{});
            unit_item item(component);
            unit_items& items = *ship->get_items();
            ASSERT_TRUE(items.add_item_to_slot(item, 1));
            EXPECT_FALSE(items.check_teardown());
            EXPECT_TRUE(items.remove_item_from_slot(item));
            EXPECT_TRUE(items.check_teardown());
            expect_teardown_reports(recorder, {{"_all_items.empty()", "unit_items.cpp"},
                                               {"_known_items.empty()", "unit_items.cpp"},
                                               {"slot.item == nullptr", "unit_items.cpp"}});
            recorder.clear();

            // A member (with supply and a pip type), a unit on order and a
            // factory: every fleet check in its order, then the pip group.
            fleet_data& fleet = *fleet_unit->get_fleet_data();
            fleet.add_unit(*ship);
            fleet.add_deliverable_reference(*factory, 7, *ship->get_definition());
            fleet.add_factory_reference(*factory);
            EXPECT_FALSE(fleet.check_teardown());
            expect_teardown_reports(recorder, {{"_units.empty()", "fleet_data.cpp"},
                                               {"_total_unit_supply == 0", "fleet_data.cpp"},
                                               {"_unit_counts.are_all_counts_zero()", "fleet_data.cpp"},
                                               {"_deliverable_refs.are_all_refs_empty()", "fleet_data.cpp"},
                                               {"_factory_refs.empty()", "fleet_data.cpp"},
                                               {"_units.empty()", "pip_group.cpp"}});
            recorder.clear();
            fleet.remove_unit(*ship);
            ship->set_owner_fleet(nullptr);
            fleet.remove_deliverable_reference(*factory, 7, *ship->get_definition());
            fleet.remove_factory_reference(*factory);
            EXPECT_TRUE(fleet.check_teardown());
            EXPECT_TRUE(recorder.asserts().empty());
        }

        TEST(unit_component_teardown_test, a_component_failing_its_check_is_left_allocated)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const ship = world.create_unit("test_ship", well);
            handler_recorder recorder(error_handler_result::skip);

            auto linked = std::make_unique<structure_data>(false);
            structure_data* const kept = linked.get();
            kept->set_owner_planet(ship);
            delete_unit_component(linked);
            EXPECT_EQ(linked, nullptr);
            ASSERT_EQ(recorder.assert_texts(), std::vector<std::string>{"_owner_planet == nullptr"});
            // Whatever still points at it reads the record it knew.
            EXPECT_EQ(kept->get_owner_planet(), ship);
            kept->set_owner_planet(nullptr);
            delete kept;

            auto detached = std::make_unique<structure_data>(false);
            delete_unit_component(detached);
            EXPECT_EQ(detached, nullptr);
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
        }

        TEST(unit_component_teardown_test, a_physics_block_with_a_record_in_use_is_reported_and_kept)
        {
            handler_recorder recorder(error_handler_result::skip);
            auto block = std::make_unique<unit_physics_data_block>();
            unit_physics_data_block* const kept = block.get();
            const u16 in_use = kept->free_data_indices.front();
            kept->free_data_indices.pop_front();
            unit_physics_data_block_pool::delete_block(block);
            EXPECT_EQ(block, nullptr);
            expect_teardown_reports(
                recorder, {{"free_data_indices.size() == data_array.size()", "unit_physics_data_manager.cpp"}});

            kept->free_data_indices.push_front(in_use);
            block.reset(kept);
            unit_physics_data_block_pool::delete_block(block);
            EXPECT_EQ(block, nullptr);
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
        }

        TEST(unit_component_teardown_test, entity_pools_report_their_leaks_in_type_order)
        {
            handler_recorder recorder(error_handler_result::skip);
            {
                entity_pools pools{true};
                // Slots taken in the reverse of the report order.
                for (const entity_type type : {entity_type::unit_item, entity_type::weapon, entity_type::buff,
                                               entity_type::ability, entity_type::unit, entity_type::player})
                {
                    memory_pool* const pool = pools.get_pool(type);
                    ASSERT_NE(pool, nullptr);
                    static_cast<void>(pool->allocate(8));
                }
                static_cast<void>(pools.get_pool(entity_type::unit)->allocate(8));
            }
            EXPECT_EQ(recorder.alert_texts(), (std::vector<std::string>{
                                                  "pool(player) has 1 unreleased objects",
                                                  "pool(unit) has 2 unreleased objects",
                                                  "pool(ability) has 1 unreleased objects",
                                                  "pool(buff) has 1 unreleased objects",
                                                  "pool(weapon) has 1 unreleased objects",
                                                  "pool(unit_item) has 1 unreleased objects",
                                              }));
        }
    } // namespace
} // namespace velk
