#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/commands/fleet_and_unit_item_commands.h"
#include "game/simulations/commands/player_commands.h"
#include "game/simulations/commands/production_commands.h"
#include "game/simulations/commands/structure_commands.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_name_data.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        constexpr u64 unit_command_max_u64 = std::numeric_limits<u64>::max();
        constexpr f32 unit_command_nan = std::numeric_limits<f32>::quiet_NaN();
        constexpr f32 unit_command_infinity = std::numeric_limits<f32>::infinity();

        // Player 0 and player 1 with ships, carriers, fleets and planets in
        // one well, built the same way every time so that two scenes of one
        // seed stay equal bit for bit.
        struct unit_command_scene
        {
            unit_command_scene()
            {
                own = world.add_player(0);
                enemy = world.add_player(1);
                well = world.place_gravity_well({});
                for (int i = 0; i < 3; ++i)
                {
                    ships.push_back(world.create_unit("test_ship", well, own, {100.0 * (i + 1), 0.0, 0.0}));
                }
                enemy_ships.push_back(world.create_unit("test_ship", well, enemy, {0.0, 0.0, 300.0}));
                enemy_ships.push_back(world.create_unit("test_ship", well, enemy, {0.0, 0.0, 100.0}));
                enemy_ships.push_back(world.create_unit("test_ship", well, enemy, {0.0, 0.0, 200.0}));
                named = create_named_ship(own);
                enemy_named = create_named_ship(enemy);
                for (int i = 0; i < 2; ++i)
                {
                    carriers.push_back(world.create_unit("test_carrier", well, own, {0.0, 50.0 * i, 0.0}));
                    carriers.back()->get_carrier_data()->set_slot_count(1);
                }
                enemy_carrier = world.create_unit("test_carrier", well, enemy, {0.0, -50.0, 0.0});
                enemy_carrier->get_carrier_data()->set_slot_count(1);
                for (int i = 0; i < 3; ++i)
                {
                    planets.push_back(world.place_planet(well, {2000.0 * (i + 1), 0.0, 0.0}));
                    change_unit_owner_player(world.sim, *planets.back(), own, false, true, true);
                }
                enemy_planet = world.place_planet(well, {-2000.0, 0.0, 0.0});
                change_unit_owner_player(world.sim, *enemy_planet, enemy, false, true, true);
                // A real structure, built as one.
                create_unit_params structure = world.make_params("test_structure_factory", {0.0, 0.0, -500.0});
                structure.current_gravity_well = well;
                structure.owner_player = own;
                structure.is_built_as_structure = true;
                structure.build_params.emplace().build_percentage = 1.f;
                factory = world.stage_unit(structure);
                world.commit();
                // The planets build through the structure.
                for (unit* planet : planets)
                {
                    planet->get_planet_data()->usable_unit_factory_structures = {factory};
                    planet->get_planet_data()->usable_unit_factory_structures_in_future = {factory};
                    planet->get_unit_factory()->is_functional = true;
                }
                for (int i = 0; i < 3; ++i)
                {
                    fleets.push_back(world.create_unit("test_fleet", well, own));
                }
                enemy_fleet = world.create_unit("test_fleet", well, enemy);
            }

            unit* create_named_ship(player* owner)
            {
                create_unit_params params = world.make_params("test_ship");
                params.current_gravity_well = well;
                params.owner_player = owner;
                params.name = "Old Name";
                unit* const created = world.stage_unit(params);
                world.commit();
                return created;
            }

            // Runs one tick whose command phase executes the command for the
            // player.
            void execute(command& executed, player_index player = player_index(0))
            {
                world.run_tick([&](simulation_tick) { executed.execute(world.sim, player); });
            }

            simulation_checksum checksum() const
            {
                return world.sim.make_checksum(simulation_checksum_quality::full, nullptr);
            }

            test_world world;
            player* own = nullptr;
            player* enemy = nullptr;
            unit* well = nullptr;
            std::vector<unit*> ships;
            std::vector<unit*> enemy_ships;
            unit* named = nullptr;
            unit* enemy_named = nullptr;
            std::vector<unit*> carriers;
            unit* enemy_carrier = nullptr;
            std::vector<unit*> planets;
            unit* enemy_planet = nullptr;
            unit* factory = nullptr;
            std::vector<unit*> fleets;
            unit* enemy_fleet = nullptr;
        };

        std::vector<entity_id> ids_of(const std::vector<unit*>& units)
        {
            std::vector<entity_id> ids;
            for (const unit* each : units)
            {
                ids.push_back(each->get_id());
            }
            return ids;
        }

        const std::vector<unit_order>& orders_of(const unit* each)
        {
            return each->get_orders().get_orders();
        }

        // --- unit orders ---------------------------------------------------

        TEST(unit_order_command_execution_test, a_move_onto_one_of_the_movers_stops_that_mover)
        {
            unit_command_scene scene;
            // A queued order that an unqueued move clears.
            scene.ships[0]->get_orders().add_order(unit_order{}, add_unit_order_location::back);
            move_command move;
            move.mover_ids = {scene.ships[0]->get_id(), scene.ships[1]->get_id(), scene.enemy_ships[0]->get_id()};
            move.target_id = scene.ships[1]->get_id();
            scene.execute(move);

            ASSERT_EQ(orders_of(scene.ships[0]).size(), 1u);
            const unit_order& moved = orders_of(scene.ships[0])[0];
            EXPECT_EQ(moved.type, unit_order_type::move);
            EXPECT_EQ(moved.destination.unit_id, scene.ships[1]->get_id());
            // A ship that moves is followed.
            EXPECT_TRUE(moved.follow_target);
            EXPECT_EQ(moved.unit_ai_override, 0);
            ASSERT_EQ(orders_of(scene.ships[1]).size(), 1u);
            EXPECT_EQ(orders_of(scene.ships[1])[0].type, unit_order_type::stop);
            EXPECT_TRUE(orders_of(scene.enemy_ships[0]).empty());

            // Queued, with an offset to the well: kept orders, a move for both,
            // nothing followed.
            move.is_queued = true;
            move.target_id = scene.well->get_id();
            move.target_offset = galaxy_offset{galaxy_offset_space::global, {1.f, 2.f, 3.f}};
            scene.execute(move);
            ASSERT_EQ(orders_of(scene.ships[1]).size(), 2u);
            EXPECT_EQ(orders_of(scene.ships[1])[1].type, unit_order_type::move);
            EXPECT_FALSE(orders_of(scene.ships[1])[1].follow_target);
            EXPECT_EQ(orders_of(scene.ships[1])[1].destination.offset, move.target_offset);
        }

        TEST(unit_order_command_execution_test, rotate_turns_toward_the_flat_direction_beyond_one_degree)
        {
            struct rotate_case
            {
                float3 forward;
                // No value: no order.
                std::optional<float3> turned_to;
            };
            // A ship faces (0, 0, 1) as it is made.
            const rotate_case cases[] = {
                {{0.f, 5.f, 0.f}, float3{1.f, 0.f, 0.f}},
                {{-2.f, 7.f, 0.f}, float3{-1.f, 0.f, 0.f}},
                {{0.f, -1.f, 3.f}, std::nullopt},
                // Half a degree off.
                {{std::sin(0.0087f), 0.f, std::cos(0.0087f)}, std::nullopt},
                {{std::sin(0.02f), 0.f, std::cos(0.02f)}, float3{std::sin(0.02f), 0.f, std::cos(0.02f)}},
            };
            for (const rotate_case& each : cases)
            {
                unit_command_scene scene;
                rotate_command rotate;
                rotate.unit_ids = {scene.ships[0]->get_id()};
                rotate.forward = each.forward;
                scene.execute(rotate);
                if (!each.turned_to.has_value())
                {
                    EXPECT_TRUE(orders_of(scene.ships[0]).empty());
                    continue;
                }
                ASSERT_EQ(orders_of(scene.ships[0]).size(), 1u);
                const unit_order& order = orders_of(scene.ships[0])[0];
                EXPECT_EQ(order.type, unit_order_type::rotate);
                EXPECT_NEAR(order.forward.x, each.turned_to->x, 1e-6f);
                EXPECT_EQ(order.forward.y, 0.f);
                EXPECT_NEAR(order.forward.z, each.turned_to->z, 1e-6f);
                EXPECT_TRUE(order.is_exclusive);
                EXPECT_EQ(order.unit_ai_override, 1);
            }
        }

        TEST(unit_order_command_execution_test, attack_orders_targets_nearest_first_or_by_the_random_stream)
        {
            unit_command_scene scene;
            attack_command attack;
            attack.attacker_ids = ids_of(scene.ships);
            attack.target_ids = ids_of(scene.enemy_ships);
            attack.focus_fire = true;
            scene.execute(attack);
            // Nearest to the first attacker at (100, 0, 0): z 100, 200, 300.
            const std::vector<entity_id> nearest_first = {
                scene.enemy_ships[1]->get_id(), scene.enemy_ships[2]->get_id(), scene.enemy_ships[0]->get_id()};
            for (const unit* attacker : scene.ships)
            {
                ASSERT_EQ(orders_of(attacker).size(), 1u);
                EXPECT_EQ(orders_of(attacker)[0].target_ids, nearest_first);
                EXPECT_TRUE(orders_of(attacker)[0].focus_fire);
                EXPECT_FALSE(orders_of(attacker)[0].allow_hyperspace);
            }

            // Without focus fire each attacker draws its own order from the
            // random stream: one seed, one result.
            const auto shuffled = [] {
                unit_command_scene twin;
                attack_command unfocused;
                unfocused.attacker_ids = ids_of(twin.ships);
                unfocused.target_ids = ids_of(twin.enemy_ships);
                twin.execute(unfocused);
                std::vector<std::vector<entity_id>> lists;
                for (const unit* attacker : twin.ships)
                {
                    lists.push_back(orders_of(attacker).at(0).target_ids);
                }
                return lists;
            };
            const std::vector<std::vector<entity_id>> first = shuffled();
            EXPECT_EQ(first, shuffled());
            for (std::vector<entity_id> each : first)
            {
                std::sort(each.begin(), each.end());
                std::vector<entity_id> all = nearest_first;
                std::sort(all.begin(), all.end());
                EXPECT_EQ(each, all);
            }
        }

        TEST(unit_order_command_execution_test, switches_names_and_scuttling)
        {
            unit_command_scene scene;
            const auto mode_of = [](const unit* each) { return each->get_ai().get_auto_order_mode_state().mode; };

            // Auto order mode backward from 0 gives 2, for every unit, from
            // the source unit's mode.
            scene.ships[0]->get_ai().set_auto_order_mode(scene.world.sim, 1, std::nullopt);
            scene.ships[1]->get_ai().set_auto_order_mode(scene.world.sim, 0, std::nullopt);
            change_unit_ai_auto_order_mode_command mode;
            mode.unit_ids = {scene.ships[0]->get_id(), scene.ships[1]->get_id()};
            mode.source_unit_id = scene.ships[1]->get_id();
            scene.execute(mode);
            EXPECT_EQ(mode_of(scene.ships[0]), 2u);
            EXPECT_EQ(mode_of(scene.ships[1]), 2u);
            // Forward from 2 wraps to 0; without the source the first decides.
            mode.is_forward = true;
            mode.source_unit_id = entity_id();
            scene.execute(mode);
            EXPECT_EQ(mode_of(scene.ships[0]), 0u);

            rename_unit_command rename;
            rename.unit_id = scene.named->get_id();
            rename.name = u"Hammer\n\tof\x1b the " + std::u16string(40, u'x');
            scene.execute(rename);
            EXPECT_EQ(scene.named->get_name_data()->name, "Hammerof the " + std::string(19, 'x'));
            // A lone surrogate is replaced, never alerted on.
            rename.name = u"\xdc00"
                          u"A";
            scene.execute(rename);
            EXPECT_EQ(scene.named->get_name_data()->name, "\xef\xbf\xbd"
                                                          "A");

            toggle_scuttle_units_command scuttle;
            scuttle.unit_ids = {scene.ships[2]->get_id()};
            scene.execute(scuttle);
            const simulation_tick started = scene.ships[2]->get_health().scuttle_timer;
            EXPECT_TRUE(started.has_value());
            // Already scuttling: the start stays.
            scene.execute(scuttle);
            EXPECT_EQ(scene.ships[2]->get_health().scuttle_timer, started);
            scuttle.stop_scuttle = true;
            scene.execute(scuttle);
            EXPECT_FALSE(scene.ships[2]->get_health().scuttle_timer.has_value());

            toggle_do_threat_avoidance_pathing_command avoid;
            avoid.fleet_id = scene.fleets[0]->get_id();
            scene.execute(avoid);
            EXPECT_TRUE(scene.fleets[0]->get_fleet_data()->get_do_threat_avoidance_pathing());
            scene.execute(avoid);
            EXPECT_FALSE(scene.fleets[0]->get_fleet_data()->get_do_threat_avoidance_pathing());

            stop_units_command stop;
            stop.unit_ids = {scene.ships[0]->get_id()};
            scene.ships[0]->get_orders().add_order(unit_order{}, add_unit_order_location::back);
            scene.execute(stop);
            ASSERT_EQ(orders_of(scene.ships[0]).size(), 1u);
            retreat_command retreat;
            retreat.unit_ids = {scene.ships[0]->get_id()};
            retreat.is_queued = true;
            scene.execute(retreat);
            ASSERT_EQ(orders_of(scene.ships[0]).size(), 2u);
            EXPECT_EQ(orders_of(scene.ships[0])[1].type, unit_order_type::retreat);
        }

        TEST(unit_order_command_execution_test, carriers_dock_and_launch_their_strikecraft)
        {
            unit_command_scene scene;
            // The carrier holds ship 0 as its strikecraft; ship 1 is neither.
            scene.carriers[0]->get_carrier_data()->add_strikecraft(*scene.ships[0], 0);
            scene.ships[0]->get_orders().add_order(unit_order{}, add_unit_order_location::back);
            dock_command dock;
            dock.unit_ids = {scene.carriers[0]->get_id(), scene.ships[1]->get_id()};
            scene.execute(dock);
            ASSERT_EQ(orders_of(scene.ships[0]).size(), 1u);
            EXPECT_EQ(orders_of(scene.ships[0])[0].type, unit_order_type::dock);
            EXPECT_TRUE(orders_of(scene.ships[1]).empty());
            EXPECT_TRUE(orders_of(scene.carriers[0]).empty());
            launch_command launch;
            launch.unit_ids = {scene.carriers[0]->get_id()};
            scene.execute(launch);
            ASSERT_EQ(orders_of(scene.ships[0]).size(), 1u);
            EXPECT_EQ(orders_of(scene.ships[0])[0].type, unit_order_type::launch);
        }

        TEST(unit_order_command_execution_test, a_rally_point_is_made_once_for_the_factories_that_take_it)
        {
            unit_command_scene scene;
            const auto rally_point_of = [](const unit* factory) {
                return factory->get_unit_factory()->get_rally_point();
            };
            unit* const enemy_rally_point = rally_point_of(scene.enemy_planet);
            unit* const first_rally_point = rally_point_of(scene.planets[0]);
            const std::size_t unit_count = scene.world.sim.get_units().get_all_units().size();
            set_rally_point_command rally;
            rally.destination.unit_id = scene.well->get_id();
            // No factory among the units: no rally point is made.
            rally.unit_ids = {scene.ships[0]->get_id(), scene.enemy_planet->get_id()};
            scene.execute(rally);
            EXPECT_EQ(scene.world.sim.get_units().get_all_units().size(), unit_count);
            // A target that is nothing, or an infinite offset, makes none either.
            rally.unit_ids = {scene.planets[0]->get_id(), scene.ships[0]->get_id(), scene.enemy_planet->get_id()};
            rally.destination.unit_id = entity_id(4000000000u);
            scene.execute(rally);
            rally.destination.unit_id = scene.well->get_id();
            rally.destination.offset = galaxy_offset{{}, {unit_command_infinity, 0.f, 0.f}};
            scene.execute(rally);
            EXPECT_EQ(scene.world.sim.get_units().get_all_units().size(), unit_count);
            EXPECT_EQ(rally_point_of(scene.planets[0]), first_rally_point);

            // The new rally point replaces the planet's first one.
            rally.destination.offset = galaxy_offset{{}, {10.f, 0.f, 0.f}};
            scene.execute(rally);
            unit* const made = rally_point_of(scene.planets[0]);
            ASSERT_NE(made, nullptr);
            EXPECT_NE(made, first_rally_point);
            EXPECT_NE(made->get_rally_point_data(), nullptr);
            EXPECT_EQ(made->get_owner_player(), scene.own);
            // The planet passes it on to the factory structure it builds through.
            EXPECT_EQ(rally_point_of(scene.factory), made);
            EXPECT_EQ(rally_point_of(scene.enemy_planet), enemy_rally_point);
        }

        // --- production ----------------------------------------------------

        u64 queued_at(const unit* each)
        {
            return each->get_unit_factory()->get_deliverables().size();
        }

        TEST(production_command_execution_test, build_unit_rotates_over_the_factories_from_the_offset)
        {
            struct build_case
            {
                // The planet (0 A, 1 B, 2 C) whose factory refuses, if any.
                int refusing = -1;
                std::vector<u64> queued;
            };
            // Count 4 from offset 2 asks C, A, B, C.
            const build_case cases[] = {
                {-1, {1, 1, 2}},
                // B refuses: C and A built, the rest dropped.
                {1, {1, 0, 1}},
                // C refuses at once.
                {2, {0, 0, 0}},
            };
            for (const build_case& each : cases)
            {
                unit_command_scene scene;
                if (each.refusing >= 0)
                {
                    scene.planets[each.refusing]->get_unit_factory()->is_functional = false;
                    scene.planets[each.refusing]->get_planet_data()->usable_unit_factory_structures_in_future.clear();
                }
                build_unit_command build;
                build.factory_ids = ids_of(scene.planets);
                build.unit_definition_index = scene.world.get_unit_definition("test_ship").get_index();
                build.offset = 2;
                build.count = 4;
                scene.execute(build);
                EXPECT_EQ((std::vector<u64>{queued_at(scene.planets[0]), queued_at(scene.planets[1]),
                                            queued_at(scene.planets[2])}),
                          each.queued);
            }
        }

        TEST(production_command_execution_test, structures_stop_builds_but_do_not_start_them)
        {
            unit_command_scene scene;
            const unit_definition& ship = scene.world.get_unit_definition("test_ship");
            build_unit_command build;
            build.factory_ids = {scene.factory->get_id()};
            build.unit_definition_index = ship.get_index();
            build.count = 1;
            scene.execute(build);
            EXPECT_EQ(queued_at(scene.factory), 0u);

            // A stop at the structure finds nothing to stop.
            stop_build_unit_command stop;
            stop.factory_ids = {scene.factory->get_id()};
            stop.unit_definition_index = ship.get_index();
            stop.count = unit_command_max_u64;
            scene.execute(stop);
            EXPECT_EQ(queued_at(scene.factory), 0u);

            // Equal progress: the first factory's build stops.
            for (unit* planet : scene.planets)
            {
                ASSERT_TRUE(planet->get_unit_factory()
                                ->build_unit(scene.world.sim, scene.own, ship, nullptr, false)
                                .get_status()
                                .is_ok());
                planet->get_unit_factory()->get_deliverables().back().percentage_progress = 0.5f;
            }
            scene.planets[0]->get_unit_factory()->get_deliverables().back().percentage_progress = 0.75f;
            stop.factory_ids = ids_of(scene.planets);
            stop.count = 1;
            scene.execute(stop);
            EXPECT_EQ((std::vector<u64>{queued_at(scene.planets[0]), queued_at(scene.planets[1]),
                                        queued_at(scene.planets[2])}),
                      (std::vector<u64>{1, 0, 1}));
        }

        TEST(production_command_execution_test, a_huge_count_fills_the_queues_and_ends)
        {
            unit_command_scene scene;
            build_unit_command build;
            build.factory_ids = ids_of(scene.planets);
            build.unit_definition_index = scene.world.get_unit_definition("test_ship").get_index();
            build.count = unit_command_max_u64;
            build.offset = unit_command_max_u64;
            scene.execute(build);
            for (const unit* planet : scene.planets)
            {
                EXPECT_EQ(queued_at(planet), unit_factory::max_deliverable_count);
            }
        }

        TEST(production_command_execution_test, carrier_steps_go_carrier_by_carrier_and_a_failed_step_counts)
        {
            struct carrier_case
            {
                i32 delta;
                u32 first_before;
                u32 second_before;
                u32 first_after;
                u32 second_after;
            };
            // test_carrier holds two squadrons.
            const carrier_case cases[] = {
                // -3 over 1 and 5: the first loses 1 and fails its second
                // step; the last step takes 1 from the second.
                {-3, 1, 5, 0, 4},
                {-1, 1, 5, 0, 5},
                {3, 1, 0, 2, 1},
                {std::numeric_limits<i32>::min(), 1, 5, 0, 0},
                {std::numeric_limits<i32>::max(), 0, 0, 2, 2},
                {0, 1, 1, 1, 1},
            };
            for (const carrier_case& each : cases)
            {
                unit_command_scene scene;
                carrier_data& first = *scene.carriers[0]->get_carrier_data();
                carrier_data& second = *scene.carriers[1]->get_carrier_data();
                for (u32 i = 0; i < each.first_before; ++i)
                {
                    first.increment_squadron_count(0);
                }
                for (u32 i = 0; i < each.second_before; ++i)
                {
                    second.increment_squadron_count(0);
                }
                change_carrier_strikecraft_count_command change;
                change.carrier_ids = ids_of(scene.carriers);
                change.slot_index = named_integral<u32>(0);
                change.delta = each.delta;
                scene.execute(change);
                EXPECT_EQ(first.get_squadron_count(0), each.first_after) << each.delta;
                EXPECT_EQ(second.get_squadron_count(0), each.second_after) << each.delta;
            }
        }

        TEST(production_command_execution_test, deliverables_move_and_take_destinations)
        {
            unit_command_scene scene;
            const unit_definition& ship = scene.world.get_unit_definition("test_ship");
            const unit_definition& carrier = scene.world.get_unit_definition("test_heavy_ship");
            unit_factory& factory = *scene.planets[0]->get_unit_factory();
            for (const unit_definition* each : {&ship, &ship, &carrier})
            {
                ASSERT_TRUE(factory.build_unit(scene.world.sim, scene.own, *each, nullptr, false).get_status().is_ok());
            }
            // Ids 0, 1 (ships), 2 (carrier): both ships go behind the carrier.
            move_build_unit_command move;
            move.factory_id = scene.planets[0]->get_id();
            move.to_move_deliverable_id = named_integral<u32>(0);
            move.to_move_count = unit_command_max_u64;
            scene.execute(move);
            std::vector<u32> order;
            for (const unit_factory_deliverable& each : factory.get_deliverables())
            {
                order.push_back(each.id.raw_value());
            }
            EXPECT_EQ(order, (std::vector<u32>{2, 0, 1}));

            set_unit_factory_deliverable_destination_command destination;
            destination.factory_ids = {scene.planets[0]->get_id()};
            destination.deliverable_definition_index = ship.get_index();
            destination.destination.unit_id = scene.well->get_id();
            scene.execute(destination);
            EXPECT_FALSE(factory.get_deliverables()[0].destination.has_value());
            EXPECT_EQ(factory.get_deliverables()[1].destination, destination.destination);
            EXPECT_EQ(factory.get_deliverables()[2].destination, destination.destination);
        }

        // --- fleets and structures -----------------------------------------

        TEST(fleet_command_execution_test, joining_disbands_emptied_fleets_and_leaving_keeps_them)
        {
            unit_command_scene scene;
            join_fleet_command join;
            join.fleet_id = scene.fleets[0]->get_id();
            join.unit_ids = {scene.ships[0]->get_id(), scene.ships[1]->get_id()};
            scene.execute(join);
            join.fleet_id = scene.fleets[1]->get_id();
            join.unit_ids = {scene.ships[2]->get_id()};
            scene.execute(join);
            EXPECT_EQ(scene.ships[0]->get_owner_fleet(), scene.fleets[0]);

            // Fleet 0 loses one of two, fleet 1 its only unit.
            const entity_id emptied = scene.fleets[1]->get_id();
            join.fleet_id = scene.fleets[2]->get_id();
            join.unit_ids = {scene.ships[0]->get_id(), scene.ships[2]->get_id(), scene.enemy_ships[0]->get_id()};
            scene.execute(join);
            EXPECT_EQ(scene.world.sim.get_units().find_unit(emptied), nullptr);
            EXPECT_EQ(scene.fleets[0]->get_fleet_data()->get_units(), std::vector<unit*>{scene.ships[1]});
            EXPECT_EQ(scene.fleets[2]->get_fleet_data()->get_units(),
                      (std::vector<unit*>{scene.ships[0], scene.ships[2]}));
            EXPECT_EQ(scene.enemy_ships[0]->get_owner_fleet(), nullptr);

            leave_fleet_command leave;
            leave.unit_ids = {scene.ships[1]->get_id()};
            scene.execute(leave);
            EXPECT_EQ(scene.ships[1]->get_owner_fleet(), nullptr);
            EXPECT_NE(scene.world.sim.get_units().find_unit(scene.fleets[0]->get_id()), nullptr);

            // Another player's fleet, or a unit that is no fleet: nothing.
            delete_fleet_command remove;
            for (const entity_id refused : {scene.enemy_fleet->get_id(), scene.ships[0]->get_id()})
            {
                remove.fleet_id = refused;
                scene.execute(remove);
                EXPECT_NE(scene.world.sim.get_units().find_unit(refused), nullptr);
            }
            remove.fleet_id = scene.fleets[2]->get_id();
            scene.execute(remove);
            EXPECT_EQ(scene.world.sim.get_units().find_unit(remove.fleet_id), nullptr);
            EXPECT_EQ(scene.ships[0]->get_owner_fleet(), nullptr);
        }

        TEST(structure_command_execution_test, plate_spin_is_wrapped_and_stopped)
        {
            unit_command_scene scene;
            planet_data& data = *scene.planets[0]->get_planet_data();
            // Stopping a plate that does not turn changes nothing.
            stop_planet_structure_plate_spin_command stop;
            stop.planet_id = scene.planets[0]->get_id();
            scene.execute(stop);
            EXPECT_FALSE(data.is_structure_plate_spin_changing());

            set_planet_structure_plate_spin_command spin;
            spin.planet_id = scene.planets[0]->get_id();
            spin.destination_spin = 7.f;
            scene.execute(spin);
            EXPECT_FLOAT_EQ(data.destination_structure_plate_spin, 7.f - 6.2831855f);
            EXPECT_TRUE(data.is_structure_plate_spin_changing());
            // Listed once however often it is set.
            scene.execute(spin);
            EXPECT_EQ(scene.world.sim.get_units().get_planets_with_changing_structure_plate_spin(),
                      std::vector<unit*>{scene.planets[0]});

            scene.execute(stop);
            EXPECT_FALSE(data.is_structure_plate_spin_changing());
        }

        // The positions of the structures on the planet, in unit order.
        std::vector<double3> structure_positions_on(const unit_command_scene& scene, const unit* planet)
        {
            std::vector<double3> positions;
            for (const unit* each : scene.world.sim.get_units().get_all_units())
            {
                if (each->get_structure_data() != nullptr && each->get_structure_data()->get_owner_planet() == planet)
                {
                    positions.push_back(each->get_position());
                }
            }
            return positions;
        }

        TEST(structure_command_execution_test, a_position_builds_once_and_placement_draws_once_per_structure)
        {
            struct build_case
            {
                bool has_position;
                u64 count;
                u64 built;
            };
            const build_case cases[] = {
                {true, 3, 1},
                {false, 3, 3},
                {false, 0, 0},
                {true, unit_command_max_u64, 1},
                // A huge count fills the planet's queue and ends.
                {false, unit_command_max_u64, planet_data::max_unfinished_structure_count},
            };
            for (const build_case& each : cases)
            {
                const auto build = [&each] {
                    unit_command_scene scene;
                    // A planet at the centre of its own well, whose move area
                    // holds the build ring.
                    gravity_well_params params;
                    params.move_area_circles = {circle{{0.f, 0.f}, 4000.f}};
                    params.primary_fixture_radius = 400.f;
                    unit* const well =
                        scene.world.place_gravity_well({50'000.0, 0.0, 0.0}, "test_gravity_well", params);
                    unit* const planet = scene.world.place_planet(well, {50'000.0, 0.0, 0.0});
                    change_unit_owner_player(scene.world.sim, *planet, scene.own, false, true, true);
                    build_structure_command command;
                    command.structure_definition.set_id(resource_id("test_structure_factory"));
                    command.planet_id = planet->get_id();
                    command.count = each.count;
                    if (each.has_position)
                    {
                        command.position.gravity_well_id = well->get_id();
                        command.position.offset = galaxy_offset{galaxy_offset_space::global, {2500.f, 0.f, 40.f}};
                    }
                    scene.execute(command);
                    return structure_positions_on(scene, planet);
                };
                const std::vector<double3> positions = build();
                ASSERT_EQ(positions.size(), each.built);
                if (each.has_position)
                {
                    EXPECT_EQ(positions[0], (double3{52'500.0, 0.0, 40.0}));
                }
                // One seed, one placement.
                EXPECT_EQ(build(), positions);
            }
        }

        TEST(structure_command_execution_test, removal_cancels_an_unfinished_structure_before_a_finished_one)
        {
            unit_command_scene scene;
            unit* const planet = scene.planets[0];
            const auto place = [&](f32 built) {
                create_unit_params params = scene.world.make_params("test_structure_factory", {2100.0, 0.0, 0.0});
                params.current_gravity_well = scene.well;
                params.owner_player = scene.own;
                params.is_built_as_structure = true;
                params.build_params.emplace().build_percentage = built;
                unit* const placed = scene.world.stage_unit(params);
                scene.world.commit();
                planet->get_planet_data()->add_structure(scene.world.sim, *placed, nullptr);
                return placed;
            };
            unit* const finished = place(1.f);
            // Never started: released rather than killed.
            const entity_id unfinished = place(0.f)->get_id();

            remove_structure_command remove;
            remove.planet_id = planet->get_id();
            remove.structure_definition.set_id(resource_id("test_structure_factory"));
            scene.execute(remove);
            EXPECT_EQ(scene.world.sim.get_units().find_unit(unfinished), nullptr);
            EXPECT_FALSE(finished->get_health().is_dead());
            // A stop finds nothing unfinished left.
            stop_build_structure_command stop;
            stop.planet_id = planet->get_id();
            stop.structure_definition = remove.structure_definition;
            scene.execute(stop);
            EXPECT_FALSE(finished->get_health().is_dead());
            const entity_id finished_id = finished->get_id();
            scene.execute(remove);
            // Dead, and released at the end of the tick (no delay after death).
            EXPECT_EQ(scene.world.sim.get_units().find_unit(finished_id), nullptr);
            scene.execute(remove);
        }

        // --- garrisons and computer players' directives ------------------

        TEST(player_command_execution_test, garrison_behavior_steps_from_the_first_planet_and_wraps)
        {
            unit_command_scene scene;
            using behavior = planet_garrison_behavior;
            const auto behavior_of = [](const unit* planet) {
                return planet->get_planet_data()->get_player_data(player_index(0))->garrison_behavior;
            };
            change_planet_garrison_behavior_command change;
            // The enemy's planet and a ship are passed over, not stepped.
            change.planet_ids = {scene.planets[0]->get_id(), scene.enemy_planet->get_id(), scene.ships[0]->get_id(),
                                 scene.planets[1]->get_id()};
            scene.planets[1]->get_planet_data()->get_player_data_for_write(player_index(0))->garrison_behavior =
                behavior::roam_defensive;
            const std::vector<std::pair<bool, behavior>> steps = {
                {false, behavior::roam_offensive}, // hold back wraps to the end
                {true, behavior::hold},            // and forward to the start
                {true, behavior::roam_defensive},
                {true, behavior::roam_offensive},
                {false, behavior::roam_defensive},
            };
            for (const auto& [forward, expected] : steps)
            {
                change.forward = forward;
                scene.execute(change);
                EXPECT_EQ(behavior_of(scene.planets[0]), expected);
                EXPECT_EQ(behavior_of(scene.planets[1]), expected);
            }
            EXPECT_EQ(behavior_of(scene.planets[2]), behavior::hold);
            EXPECT_EQ(behavior_of(scene.enemy_planet), behavior::hold);
        }

        TEST(player_command_execution_test, a_directive_needs_an_allied_computer_and_only_its_giver_removes_it)
        {
            unit_command_scene scene;
            player* const computer = scene.world.add_player(2);
            set_player_ai_directive_command set;
            set.ai_player_index = player_index(2);
            set.directive_type = player_ai_directive_type::defend;
            set.gravity_well_id = scene.well->get_id();
            scene.execute(set);
            EXPECT_FALSE(computer->ai.get_directive().has_value()) << "the computer does not play";
            computer->ai.set_is_enabled(scene.world.sim, true);
            scene.execute(set);
            EXPECT_FALSE(computer->ai.get_directive().has_value()) << "no synergy";
            scene.world.run_tick([&](simulation_tick) {
                make_player_alliance(scene.world.sim, *scene.own, *computer, player_alliance_type::synergy);
            });
            set_player_ai_directive_command at_ship;
            at_ship.ai_player_index = player_index(2);
            at_ship.gravity_well_id = scene.ships[0]->get_id();
            scene.execute(at_ship);
            EXPECT_FALSE(computer->ai.get_directive().has_value()) << "not a gravity well";

            scene.execute(set);
            ASSERT_TRUE(computer->ai.get_directive().has_value());
            EXPECT_EQ(*computer->ai.get_directive(),
                      (player_ai_directive{player_ai_directive_type::defend, scene.well->get_id(), player_index(0)}));
            remove_player_ai_directive_command remove;
            remove.ai_player_index = player_index(2);
            scene.execute(remove, player_index(1));
            EXPECT_TRUE(computer->ai.get_directive().has_value()) << "another player's remove";
            scene.execute(remove);
            EXPECT_FALSE(computer->ai.get_directive().has_value());
        }

        // --- hostile commands ----------------------------------------------

        struct hostile_case
        {
            std::string name;
            std::function<command_ptr(const unit_command_scene&)> make;
            player_index issuing_player = player_index(0);
        };

        template <typename CommandT, typename Fill> hostile_case make_hostile(std::string name, Fill fill)
        {
            return hostile_case{std::move(name), [fill](const unit_command_scene& scene) {
                                    auto made = std::make_unique<CommandT>();
                                    fill(scene, *made);
                                    return command_ptr(std::move(made));
                                }};
        }

        std::vector<hostile_case> make_hostile_cases()
        {
            using scene_t = unit_command_scene;
            const auto ship_index = [](const scene_t& scene) {
                return scene.world.get_unit_definition("test_ship").get_index();
            };
            std::vector<hostile_case> cases = {
                make_hostile<move_command>("move another player's ships",
                                           [](const scene_t& scene, move_command& c) {
                                               c.mover_ids = ids_of(scene.enemy_ships);
                                               c.target_id = scene.well->get_id();
                                           }),
                make_hostile<move_command>("move with a NaN offset",
                                           [](const scene_t& scene, move_command& c) {
                                               c.mover_ids = ids_of(scene.ships);
                                               c.target_id = scene.well->get_id();
                                               c.target_offset = galaxy_offset{{}, {unit_command_nan, 0.f, 0.f}};
                                           }),
                make_hostile<move_command>("move with an infinite spacing",
                                           [](const scene_t& scene, move_command& c) {
                                               c.mover_ids = ids_of(scene.ships);
                                               c.target_id = scene.well->get_id();
                                               c.spacing_scalar = unit_command_infinity;
                                           }),
                make_hostile<move_command>("move to a target that is nothing",
                                           [](const scene_t& scene, move_command& c) {
                                               c.mover_ids = ids_of(scene.ships);
                                               c.target_id = entity_id(4000000000u);
                                           }),
                make_hostile<rotate_command>("rotate toward infinity",
                                             [](const scene_t& scene, rotate_command& c) {
                                                 c.unit_ids = ids_of(scene.ships);
                                                 c.forward = {unit_command_infinity, 0.f, 0.f};
                                             }),
                make_hostile<rotate_command>("rotate another player's ships",
                                             [](const scene_t& scene, rotate_command& c) {
                                                 c.unit_ids = ids_of(scene.enemy_ships);
                                                 c.forward = {1.f, 0.f, 0.f};
                                             }),
                make_hostile<attack_command>("attack with another player's ships",
                                             [](const scene_t& scene, attack_command& c) {
                                                 c.attacker_ids = ids_of(scene.enemy_ships);
                                                 c.target_ids = ids_of(scene.ships);
                                             }),
                make_hostile<change_unit_ai_auto_order_mode_command>(
                    "auto order mode of another player's ships",
                    [](const scene_t& scene, change_unit_ai_auto_order_mode_command& c) {
                        c.unit_ids = ids_of(scene.enemy_ships);
                    }),
                make_hostile<use_ability_command>("use an ability index beyond the abilities",
                                                  [](const scene_t& scene, use_ability_command& c) {
                                                      c.user_ids = ids_of(scene.ships);
                                                      c.ability_index = named_integral<u8>(254);
                                                  }),
                make_hostile<rename_unit_command>("rename another player's ship",
                                                  [](const scene_t& scene, rename_unit_command& c) {
                                                      c.unit_id = scene.enemy_named->get_id();
                                                      c.name = u"Mine now";
                                                  }),
                make_hostile<toggle_scuttle_units_command>("scuttle another player's ships",
                                                           [](const scene_t& scene, toggle_scuttle_units_command& c) {
                                                               c.unit_ids = ids_of(scene.enemy_ships);
                                                           }),
                make_hostile<toggle_do_threat_avoidance_pathing_command>(
                    "threat avoidance of another player's fleet",
                    [](const scene_t& scene, toggle_do_threat_avoidance_pathing_command& c) {
                        c.fleet_id = scene.enemy_fleet->get_id();
                    }),
                make_hostile<build_unit_command>("build with an unknown definition index",
                                                 [](const scene_t& scene, build_unit_command& c) {
                                                     c.factory_ids = ids_of(scene.planets);
                                                     c.unit_definition_index = entity_definition_index(4000000000u);
                                                     c.count = unit_command_max_u64;
                                                 }),
                make_hostile<build_unit_command>("build 2^64 - 1 at another player's planet",
                                                 [ship_index](const scene_t& scene, build_unit_command& c) {
                                                     c.factory_ids = {scene.enemy_planet->get_id()};
                                                     c.unit_definition_index = ship_index(scene);
                                                     c.count = unit_command_max_u64;
                                                 }),
                make_hostile<build_unit_command>("build for another player's fleet",
                                                 [ship_index](const scene_t& scene, build_unit_command& c) {
                                                     c.fleet_id = scene.enemy_fleet->get_id();
                                                     c.unit_definition_index = ship_index(scene);
                                                     c.count = unit_command_max_u64;
                                                 }),
                make_hostile<stop_build_unit_command>("stop 2^64 - 1 builds where none run",
                                                      [ship_index](const scene_t& scene, stop_build_unit_command& c) {
                                                          c.factory_ids = ids_of(scene.planets);
                                                          c.unit_definition_index = ship_index(scene);
                                                          c.count = unit_command_max_u64;
                                                      }),
                make_hostile<stop_build_unit_command>("stop 2^64 - 1 builds of a fleet",
                                                      [ship_index](const scene_t& scene, stop_build_unit_command& c) {
                                                          c.fleet_id = scene.fleets[0]->get_id();
                                                          c.unit_definition_index = ship_index(scene);
                                                          c.count = unit_command_max_u64;
                                                      }),
                make_hostile<change_carrier_strikecraft_count_command>(
                    "remove -2^31 squadrons from another player's carrier",
                    [](const scene_t& scene, change_carrier_strikecraft_count_command& c) {
                        c.carrier_ids = {scene.enemy_carrier->get_id()};
                        c.slot_index = named_integral<u32>(0);
                        c.delta = std::numeric_limits<i32>::min();
                    }),
                make_hostile<change_carrier_strikecraft_count_command>(
                    "add squadrons to a slot the carriers lack",
                    [](const scene_t& scene, change_carrier_strikecraft_count_command& c) {
                        c.carrier_ids = ids_of(scene.carriers);
                        c.slot_index = named_integral<u32>(4000000000u);
                        c.delta = std::numeric_limits<i32>::max();
                    }),
                make_hostile<change_carrier_strikecraft_count_command>(
                    "add squadrons to no slot",
                    [](const scene_t& scene, change_carrier_strikecraft_count_command& c) {
                        c.carrier_ids = ids_of(scene.carriers);
                        c.delta = 1;
                    }),
                make_hostile<set_unit_factory_deliverable_destination_command>(
                    "deliverable destination with an infinite offset",
                    [ship_index](const scene_t& scene, set_unit_factory_deliverable_destination_command& c) {
                        c.factory_ids = ids_of(scene.planets);
                        c.deliverable_definition_index = ship_index(scene);
                        c.destination.unit_id = scene.well->get_id();
                        c.destination.offset = galaxy_offset{{}, {0.f, -unit_command_infinity, 0.f}};
                    }),
                make_hostile<move_build_unit_command>("move 2^64 - 1 deliverables of another player",
                                                      [](const scene_t& scene, move_build_unit_command& c) {
                                                          c.factory_id = scene.enemy_planet->get_id();
                                                          c.to_move_deliverable_id = named_integral<u32>(0);
                                                          c.to_move_count = unit_command_max_u64;
                                                      }),
                make_hostile<delete_fleet_command>(
                    "delete another player's fleet",
                    [](const scene_t& scene, delete_fleet_command& c) { c.fleet_id = scene.enemy_fleet->get_id(); }),
                make_hostile<join_fleet_command>("join another player's fleet",
                                                 [](const scene_t& scene, join_fleet_command& c) {
                                                     c.fleet_id = scene.enemy_fleet->get_id();
                                                     c.unit_ids = ids_of(scene.ships);
                                                 }),
                make_hostile<join_fleet_command>("join another player's ships to a fleet",
                                                 [](const scene_t& scene, join_fleet_command& c) {
                                                     c.fleet_id = scene.fleets[0]->get_id();
                                                     c.unit_ids = ids_of(scene.enemy_ships);
                                                 }),
                make_hostile<join_fleet_command>(
                    "join a new fleet with another player's ships",
                    [](const scene_t& scene, join_fleet_command& c) { c.unit_ids = ids_of(scene.enemy_ships); }),
                make_hostile<move_unit_item_command>("move an item no unit carries",
                                                     [](const scene_t&, move_unit_item_command& c) {
                                                         c.item_id = entity_id(0);
                                                         c.destination_index = named_integral<u8>(3);
                                                     }),
                make_hostile<purchase_unit_item_command>("buy an item for another player's ship",
                                                         [](const scene_t& scene, purchase_unit_item_command& c) {
                                                             c.purchasing_unit_id = scene.enemy_ships[0]->get_id();
                                                             c.item_definition_index =
                                                                 test_world_data::get()
                                                                     .factories()
                                                                     .unit_item
                                                                     .get_definition(resource_id("test_item_engine"))
                                                                     .get_index();
                                                         }),
                make_hostile<purchase_unit_item_command>("buy an item of an unknown definition index",
                                                         [](const scene_t& scene, purchase_unit_item_command& c) {
                                                             c.purchasing_unit_id = scene.ships[0]->get_id();
                                                             c.item_definition_index = entity_definition_index(60000);
                                                             c.item_index = named_integral<u8>(200);
                                                         }),
                make_hostile<remove_unit_item_command>(
                    "remove an item no unit carries",
                    [](const scene_t&, remove_unit_item_command& c) { c.item_id = entity_id(4000000000u); }),
                make_hostile<remove_structure_command>("remove a structure no definition names",
                                                       [](const scene_t& scene, remove_structure_command& c) {
                                                           c.planet_id = scene.planets[0]->get_id();
                                                           c.structure_definition.set_id(
                                                               resource_id("no_such_structure"));
                                                       }),
                make_hostile<remove_structure_command>("remove a structure of a definition that is no structure",
                                                       [](const scene_t& scene, remove_structure_command& c) {
                                                           c.planet_id = scene.planets[0]->get_id();
                                                           c.structure_definition.set_id(resource_id("test_ship"));
                                                       }),
                make_hostile<stop_build_structure_command>("stop a structure on another player's planet",
                                                           [](const scene_t& scene, stop_build_structure_command& c) {
                                                               c.planet_id = scene.enemy_planet->get_id();
                                                               c.structure_definition.set_id(
                                                                   resource_id("test_structure_factory"));
                                                           }),
                make_hostile<set_planet_structure_plate_spin_command>("plate spin NaN",
                                                                      [](const scene_t& scene,
                                                                         set_planet_structure_plate_spin_command& c) {
                                                                          c.planet_id = scene.planets[0]->get_id();
                                                                          c.destination_spin = unit_command_nan;
                                                                      }),
                make_hostile<set_planet_structure_plate_spin_command>(
                    "plate spin of another player's planet",
                    [](const scene_t& scene, set_planet_structure_plate_spin_command& c) {
                        c.planet_id = scene.enemy_planet->get_id();
                        c.destination_spin = 1.f;
                    }),
                make_hostile<change_planet_garrison_behavior_command>(
                    "garrison of another player's planet and of ships",
                    [](const scene_t& scene, change_planet_garrison_behavior_command& c) {
                        c.planet_ids = {scene.enemy_planet->get_id(), scene.ships[0]->get_id(), entity_id(12345)};
                        c.forward = true;
                    }),
                make_hostile<set_player_ai_directive_command>(
                    "directive for a player without AI or alliance",
                    [](const scene_t& scene, set_player_ai_directive_command& c) {
                        c.ai_player_index = player_index(1);
                        c.gravity_well_id = scene.well->get_id();
                    }),
                make_hostile<set_player_ai_directive_command>(
                    "directive for no player, of no kind, at a ship",
                    [](const scene_t& scene, set_player_ai_directive_command& c) {
                        c.ai_player_index = player_index(9);
                        c.directive_type = static_cast<player_ai_directive_type>(2);
                        c.gravity_well_id = scene.ships[0]->get_id();
                    }),
                make_hostile<set_rally_point_command>("rally point for another player's factories",
                                                      [](const scene_t& scene, set_rally_point_command& c) {
                                                          c.unit_ids = {scene.enemy_planet->get_id()};
                                                          c.destination.unit_id = scene.well->get_id();
                                                      }),
                make_hostile<remove_player_ai_directive_command>(
                    "removing a directive that is not there",
                    [](const scene_t&, remove_player_ai_directive_command& c) { c.ai_player_index = player_index(1); }),
                make_hostile<build_exotic_command>("build 2^64 - 1 exotics of a kind past the ten",
                                                   [](const scene_t&, build_exotic_command& c) {
                                                       c.exotic_index = exotic_type_index(4000000000u);
                                                       c.count = unit_command_max_u64;
                                                   }),
                make_hostile<build_exotic_command>("build 2^64 - 1 exotics the player cannot build",
                                                   [](const scene_t&, build_exotic_command& c) {
                                                       c.exotic_index = exotic_type_index(0);
                                                       c.count = unit_command_max_u64;
                                                   }),
                make_hostile<stop_build_exotic_command>("stop 2^64 - 1 exotics where none are queued",
                                                        [](const scene_t&, stop_build_exotic_command& c) {
                                                            c.exotic_index = exotic_type_index(0);
                                                            c.count = unit_command_max_u64;
                                                        }),
                make_hostile<stop_build_exotic_command>(
                    "stop an exotic of no kind", [](const scene_t&, stop_build_exotic_command& c) { c.count = 1; }),
                make_hostile<stop_build_exotic_command>("stop an exotic deliverable no queue holds",
                                                        [](const scene_t&, stop_build_exotic_command& c) {
                                                            c.deliverable_id = named_integral<u32>(4000000000u);
                                                        }),
                make_hostile<move_build_exotic_command>("move an exotic deliverable no queue holds to 2^64 - 1",
                                                        [](const scene_t&, move_build_exotic_command& c) {
                                                            c.deliverable_id = named_integral<u32>(0);
                                                            c.to_index = unit_command_max_u64;
                                                        }),
            };
            // Own units, but a player index that names no player.
            for (const player_index stranger : {player_index(), player_index(7), player_index(65534)})
            {
                hostile_case created = make_hostile<create_fleet_command>(
                    "a fleet for a player that is not there",
                    [](const scene_t& scene, create_fleet_command& c) { c.unit_ids = ids_of(scene.ships); });
                created.issuing_player = stranger;
                cases.push_back(std::move(created));
                hostile_case moved = make_hostile<move_command>("move by a player that is not there",
                                                                [](const scene_t& scene, move_command& c) {
                                                                    c.mover_ids = ids_of(scene.ships);
                                                                    c.target_id = scene.well->get_id();
                                                                });
                moved.issuing_player = stranger;
                cases.push_back(std::move(moved));
            }
            return cases;
        }

        TEST(unit_command_hostile_test, hostile_commands_leave_the_full_checksum_unchanged)
        {
            for (const hostile_case& each : make_hostile_cases())
            {
                SCOPED_TRACE(each.name);
                unit_command_scene untouched;
                unit_command_scene attacked;
                ASSERT_EQ(untouched.checksum(), attacked.checksum());
                velk::testing::handler_recorder recorder;
                const command_ptr hostile = each.make(attacked);
                untouched.world.run_tick();
                attacked.execute(*hostile, each.issuing_player);
                EXPECT_EQ(untouched.checksum(), attacked.checksum());
                EXPECT_TRUE(recorder.asserts().empty());
                EXPECT_TRUE(recorder.alerts().empty());
            }
        }
    } // namespace
} // namespace velk
