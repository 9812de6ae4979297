#include "engine/random/random_stream.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/modifiers/unit_modifiers.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/state_text.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        u64 trade_port_test_next_raw(const simulation& sim)
        {
            return random_stream(sim.peek_random_stream()).next_raw();
        }

        unit* trade_port_test_ship(test_world& world, unit* port, player* owner, named_integral<u32> escort = {},
                                   const double3& position = {})
        {
            create_unit_params params = world.make_params("test_ship", position);
            params.current_gravity_well = port->get_current_gravity_well();
            params.owner_player = owner;
            params.trade_ship_params = trade_ship_params{port, escort};
            unit* const ship = world.stage_unit(params);
            world.commit();
            return ship;
        }

        // A finished test_structure_trade_port: a real structure, so a
        // destination.
        unit* trade_port_test_structure_port(test_world& world, unit* well, player* owner, const double3& position = {})
        {
            create_unit_params params = world.make_params("test_structure_trade_port", position);
            params.current_gravity_well = well;
            params.owner_player = owner;
            params.is_built_as_structure = true;
            params.build_params.emplace().build_percentage = 1.f;
            unit* const port = world.stage_unit(params);
            world.commit();
            return port;
        }

        // test_structure_trade_port: at most 2 ships of test_figure_ship, 30 s
        // each, 40 ahead of the port.
        TEST(trade_port_test, construction_waits_for_a_destination_and_a_full_port_draws_nothing)
        {
            test_world world;
            player* const owner = world.add_player(1);
            unit* const home = world.place_gravity_well({});
            unit* const away = world.place_gravity_well({100000.0, 0.0, 0.0});
            unit* const builder = trade_port_test_structure_port(world, home, owner, {500.0, 0.0, 0.0});
            trade_port_data& port = *builder->get_trade_port_data();

            // Its only destination is in its own well: nothing starts.
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(port.update_trade_ship_construction(world.sim, 10.f), 0u);
                EXPECT_EQ(port.get_trade_ship_construction_progress(), 0.f);
            }

            // With a port in another well, the first successful draw starts
            // the ship; later steps draw nothing.
            trade_port_test_structure_port(world, away, owner);
            for (int i = 0; i < 64 && port.get_trade_ship_construction_progress() == 0.f; ++i)
            {
                EXPECT_EQ(port.update_trade_ship_construction(world.sim, 10.f), 0u);
            }
            ASSERT_FLOAT_EQ(port.get_trade_ship_construction_progress(), 1.f / 3.f);
            const u64 before = trade_port_test_next_raw(world.sim);
            EXPECT_EQ(port.update_trade_ship_construction(world.sim, 10.f), 0u);
            EXPECT_EQ(trade_port_test_next_raw(world.sim), before);
            EXPECT_EQ(port.update_trade_ship_construction(world.sim, 10.f), 1u);
            EXPECT_EQ(port.get_trade_ship_construction_progress(), 0.f);
            world.commit();
            ASSERT_EQ(port.get_trade_ships().size(), 1u);
            unit* const ship = port.get_trade_ships().front();
            EXPECT_EQ(ship->get_owner_player(), owner);
            EXPECT_EQ(ship->get_current_gravity_well(), home);
            EXPECT_EQ(ship->get_position(), (double3{500.0, 0.0, 40.0}));
            EXPECT_EQ(ship->get_trade_ship_data()->get_owner_trade_port(), builder);
            EXPECT_EQ(ship->get_trade_ship_data()->status, trade_ship_status::idle);

            // Instant build stages a ship on the step that finds a destination.
            owner->set_option(world.sim, player_option::instant_build, true);
            u64 count = 1;
            for (int i = 0; i < 64 && count == 1; ++i)
            {
                count = port.update_trade_ship_construction(world.sim, 0.01f);
            }
            EXPECT_EQ(count, 2u);
            world.commit();
            EXPECT_EQ(port.get_trade_ships().size(), 2u);

            // Full: no progress and no draw.
            const u64 full = trade_port_test_next_raw(world.sim);
            EXPECT_EQ(port.update_trade_ship_construction(world.sim, 10.f), 2u);
            EXPECT_EQ(port.get_trade_ship_construction_progress(), 0.f);
            EXPECT_EQ(trade_port_test_next_raw(world.sim), full);
        }

        TEST(trade_port_test, a_trade_ship_goes_turns_home_and_sets_out_again)
        {
            test_world world;
            player* const owner = world.add_player(1);
            player* const other = world.add_player(2);
            unit* const home = world.place_gravity_well({});
            unit* const away = world.place_gravity_well({100000.0, 0.0, 0.0});
            // The home port receives no ships, so the only destination is the
            // port away.
            unit* const home_port = world.create_unit("test_trade_port", home, owner);
            unit* const destination = trade_port_test_structure_port(world, away, owner);
            unit* const ship = trade_port_test_ship(world, home_port, owner);
            trade_ship_data& data = *ship->get_trade_ship_data();
            const std::vector<unit_order>& orders = ship->get_orders().get_orders();

            data.update(world.sim);
            EXPECT_EQ(data.status, trade_ship_status::travelling_to_destination);
            ASSERT_EQ(orders.size(), 1u);
            EXPECT_EQ(orders.back().destination.unit_id, destination->get_id());
            EXPECT_EQ(orders.back().source_type, unit_order_source_type::trade_ship);
            // Still on the way.
            data.update(world.sim);
            EXPECT_EQ(data.status, trade_ship_status::travelling_to_destination);

            // Arrived: home.
            ship->get_orders().clear_orders(world.sim, true);
            data.update(world.sim);
            EXPECT_EQ(data.status, trade_ship_status::returning_to_owner_port);
            ASSERT_EQ(orders.size(), 1u);
            EXPECT_EQ(orders.back().destination.unit_id, home_port->get_id());
            data.update(world.sim);
            EXPECT_EQ(data.status, trade_ship_status::returning_to_owner_port);

            // Home with a destination available: out again in one update.
            ship->get_orders().clear_orders(world.sim, true);
            data.update(world.sim);
            EXPECT_EQ(data.status, trade_ship_status::travelling_to_destination);
            EXPECT_EQ(orders.back().destination.unit_id, destination->get_id());

            // A trip to another player's port ends unless they are synergy
            // allies.
            unit* const foreign = trade_port_test_structure_port(world, away, other);
            for (const bool is_synergy : {true, false})
            {
                SCOPED_TRACE(is_synergy);
                owner->alliances.set_is_allied(world.sim, player_alliance_type::synergy, *other, is_synergy);
                ship->get_orders().clear_orders(world.sim, true);
                unit_order order;
                order.type = unit_order_type::move;
                order.source_type = unit_order_source_type::trade_ship;
                order.destination = destination_snapshot{foreign->get_id(), std::nullopt};
                ship->get_orders().add_order(order, add_unit_order_location::back);
                data.status = trade_ship_status::travelling_to_destination;
                data.update(world.sim);
                EXPECT_EQ(data.status, is_synergy ? trade_ship_status::travelling_to_destination
                                                  : trade_ship_status::returning_to_owner_port);
                EXPECT_EQ(orders.back().destination.unit_id, is_synergy ? foreign->get_id() : home_port->get_id());
            }
        }

        TEST(trade_port_test, escorts_follow_the_nearest_trade_ship_and_ships_without_port_die)
        {
            test_world world;
            player* const owner = world.add_player(1);
            unit* const home = world.place_gravity_well({});
            unit* const port = world.create_unit("test_trade_port", home, owner);
            unit* const escort = trade_port_test_ship(world, port, owner, named_integral<u32>(0), {0.0, 0.0, 0.0});
            trade_ship_data& escort_data = *escort->get_trade_ship_data();
            ASSERT_EQ(port->get_trade_port_data()->get_escort_datas()[0].escort_ships, std::vector<unit*>{escort});
            EXPECT_TRUE(port->get_trade_port_data()->get_trade_ships().empty());

            // No trade ship to follow: it stays.
            escort_data.update(world.sim);
            EXPECT_TRUE(escort->get_orders().get_orders().empty());

            // The nearer in the plane wins; height does not count.
            trade_port_test_ship(world, port, owner, {}, {0.0, 0.0, 300.0});
            unit* const near = trade_port_test_ship(world, port, owner, {}, {100.0, 5000.0, 0.0});
            escort_data.update(world.sim);
            ASSERT_EQ(escort->get_orders().get_orders().size(), 1u);
            EXPECT_EQ(escort->get_orders().get_orders()[0].destination.unit_id, near->get_id());
            EXPECT_EQ(escort->get_orders().get_orders()[0].source_type, unit_order_source_type::trade_escort);

            // The port goes: every ship is let go and dies on its next update.
            world.sim.get_units().stage_release_unit(*port);
            world.commit();
            EXPECT_EQ(escort_data.get_owner_trade_port(), nullptr);
            escort_data.update(world.sim);
            EXPECT_TRUE(escort->get_health().is_dead());
        }
        // The four trade modifiers applied to 0 as integers give the capacity;
        // a port with any import or export points is a destination even when
        // it is no structure, and the owner's capacity follows each change.
        TEST(trade_port_test, trade_capacity_follows_the_modifiers_and_makes_a_destination)
        {
            test_world world;
            player* const owner = world.add_player(1);
            unit* const home = world.place_gravity_well({});
            unit* const port = world.create_unit("test_trade_port", home, owner);
            trade_port_data& data = *port->get_trade_port_data();
            EXPECT_FALSE(data.is_potential_destination());
            const u64 updates = owner->trade.get_capacity_update_count();

            unit_modifiers& modifiers = port->get_modifiers();
            modifiers.set_modifier_values(world.sim, unit_modifier_type::trade_export_metal_points, {3.f, 1.f});
            EXPECT_EQ(data.get_trade_capacity(), (trade_points{0, {0, 6, 0}}));
            EXPECT_TRUE(data.is_potential_destination());
            EXPECT_EQ(owner->trade.get_capacity_update_count(), updates + 1);
            // The same values again change nothing.
            modifiers.set_modifier_values(world.sim, unit_modifier_type::trade_export_metal_points, {3.f, 1.f});
            EXPECT_EQ(owner->trade.get_capacity_update_count(), updates + 1);
            // Without points it is none again; import points alone make one
            // (2.5 halved and rounded down).
            modifiers.set_modifier_values(world.sim, unit_modifier_type::trade_export_metal_points, {});
            EXPECT_FALSE(data.is_potential_destination());
            modifiers.set_modifier_values(world.sim, unit_modifier_type::trade_import_points, {2.5f, -1.f});
            EXPECT_EQ(data.get_trade_capacity(), (trade_points{1, {0, 0, 0}}));
            EXPECT_TRUE(data.is_potential_destination());

            // Saved with the port, export points only when some are set.
            trade_points read;
            EXPECT_TRUE(velk::testing::read_state_text(world, R"({"import_points": 4})", read).empty());
            EXPECT_EQ(read, (trade_points{4, {0, 0, 0}}));
            trade_points written{0, {0, 0, 7}};
            const std::string text = velk::testing::write_state_text(world, written);
            EXPECT_EQ(text.find("import_points"), std::string::npos);
            EXPECT_TRUE(velk::testing::read_state_text(world, text, read).empty());
            EXPECT_EQ(read, written);
        }

        // test_player_escorts: type 0 is test_light_ship, 2 per trade ship,
        // 10 s each; type 1 test_heavy_ship, 1 per trade ship, 4 s, once
        // test_research_lab is done. test_factory builds frigates.
        TEST(trade_port_test, escorts_are_built_at_the_last_idle_factory_for_each_trade_ship)
        {
            test_world world;
            player* const owner = world.add_player(1, "test_player_escorts");
            unit* const home = world.place_gravity_well({});
            unit* const port = world.create_unit("test_trade_port", home, owner);
            trade_port_data& data = *port->get_trade_port_data();

            // No factory in the well: nothing advances.
            data.update_escort_construction(world.sim, 5.f, 1);
            EXPECT_EQ(data.get_escort_datas()[0].escort_ship_construction_progress.progress_percentage, 0.f);

            world.create_unit("test_factory", home, owner, {1000.0, 0.0, 0.0});
            unit* const last = world.create_unit("test_factory", home, owner, {-1000.0, 0.0, 0.0});
            // Nor for a port without trade ships.
            data.update_escort_construction(world.sim, 5.f, 0);
            EXPECT_EQ(data.get_escort_datas()[0].escort_ship_construction_progress.progress_percentage, 0.f);

            data.update_escort_construction(world.sim, 5.f, 1);
            EXPECT_FLOAT_EQ(data.get_escort_datas()[0].escort_ship_construction_progress.progress_percentage, 0.5f);
            // The type the research does not allow yet stays still.
            EXPECT_EQ(data.get_escort_datas()[1].escort_ship_construction_progress.progress_percentage, 0.f);
            data.update_escort_construction(world.sim, 5.f, 1);
            world.commit();
            ASSERT_EQ(data.get_escort_datas()[0].escort_ships.size(), 1u);
            unit* const escort = data.get_escort_datas()[0].escort_ships.front();
            EXPECT_EQ(escort->get_definition(), &world.get_unit_definition("test_light_ship"));
            EXPECT_EQ(escort->get_owner_player(), owner);
            EXPECT_EQ(escort->get_current_gravity_well(), home);
            EXPECT_EQ(escort->get_trade_ship_data()->get_owner_trade_port(), port);
            EXPECT_EQ(escort->get_trade_ship_data()->get_escort_type_index(), named_integral<u32>(0));
            // In front of the later factory: one escort radius plus the factory's.
            const f32 ahead = world.get_unit_definition("test_light_ship").spatial.radius +
                              world.get_unit_definition("test_factory").spatial.radius;
            EXPECT_EQ(escort->get_position(),
                      galaxy_transform::transform(last->get_transform(), float3(0.f, 0.f, ahead)).position);

            // Two per trade ship: with one ship, the second comes and no third.
            data.update_escort_construction(world.sim, 10.f, 1);
            world.commit();
            EXPECT_EQ(data.get_escort_datas()[0].escort_ships.size(), 2u);
            data.update_escort_construction(world.sim, 10.f, 1);
            EXPECT_EQ(data.get_escort_datas()[0].escort_ship_construction_progress.progress_percentage, 0.f);

            // With the research done, type 1 follows two lengths ahead.
            owner->research.completed_research_subjects.push_back("test_research_lab");
            data.update_escort_construction(world.sim, 4.f, 1);
            world.commit();
            ASSERT_EQ(data.get_escort_datas()[1].escort_ships.size(), 1u);
            unit* const heavy = data.get_escort_datas()[1].escort_ships.front();
            EXPECT_EQ(heavy->get_trade_ship_data()->get_escort_type_index(), named_integral<u32>(1));
            const f32 further = 2.f * world.get_unit_definition("test_heavy_ship").spatial.radius +
                                world.get_unit_definition("test_factory").spatial.radius;
            EXPECT_EQ(heavy->get_position(),
                      galaxy_transform::transform(last->get_transform(), float3(0.f, 0.f, further)).position);

            // Instant build finishes an escort in one step.
            owner->options.set_enabled(player_option::instant_build, true);
            data.update_escort_construction(world.sim, 0.01f, 2);
            world.commit();
            EXPECT_EQ(data.get_escort_datas()[0].escort_ships.size(), 3u);
            EXPECT_EQ(data.get_escort_datas()[1].escort_ships.size(), 2u);
        }

        TEST(trade_port_test, a_damaged_trade_ship_marks_its_owners_record_of_the_well)
        {
            test_world world;
            player* const owner = world.add_player(1);
            unit* const home = world.place_gravity_well({});
            unit* const port = world.create_unit("test_trade_port", home, owner);
            unit* const ship = trade_port_test_ship(world, port, owner);
            const gravity_well_player_data& record =
                *home->get_gravity_well_data()->get_player_data(owner->get_player_index());
            ASSERT_EQ(record.get_alive_owned_trade_ships(), std::vector<unit*>{ship});
            EXPECT_FALSE(record.have_any_alive_owned_trade_ships_been_damaged);
            ship->get_trade_ship_data()->on_damaged();
            EXPECT_TRUE(record.have_any_alive_owned_trade_ships_been_damaged);

            // A dead ship reports nothing.
            test_world other;
            player* const other_owner = other.add_player(1);
            unit* const other_home = other.place_gravity_well({});
            unit* const other_port = other.create_unit("test_trade_port", other_home, other_owner);
            unit* const dead = trade_port_test_ship(other, other_port, other_owner);
            ASSERT_TRUE(dead->get_health().try_make_dead(other.sim, {}));
            dead->get_trade_ship_data()->on_damaged();
            EXPECT_FALSE(other_home->get_gravity_well_data()
                             ->get_player_data(other_owner->get_player_index())
                             ->have_any_alive_owned_trade_ships_been_damaged);
        }
        TEST(trade_port_test, trade_partners_follow_synergy_in_the_order_they_came)
        {
            test_world world;
            player* const a = world.add_player(1);
            player* const b = world.add_player(2);
            player* const c = world.add_player(3);
            player* const npc = world.add_npc_player(10);
            make_player_alliance(world.sim, *a, *c, player_alliance_type::synergy);
            make_player_alliance(world.sim, *a, *b, player_alliance_type::synergy);
            // Other alliances make no partner.
            make_player_alliance(world.sim, *b, *c, player_alliance_type::cease_fire);
            EXPECT_EQ(a->trade.get_trade_partner_players(), (std::vector<player*>{c, b}));
            EXPECT_EQ(c->trade.get_trade_partner_players(), std::vector<player*>{a});
            EXPECT_TRUE(b->trade.get_trade_partner_players() == std::vector<player*>{a});
            a->alliances.set_is_allied(world.sim, player_alliance_type::synergy, *c, false);
            c->alliances.set_is_allied(world.sim, player_alliance_type::synergy, *a, false);
            EXPECT_EQ(a->trade.get_trade_partner_players(), std::vector<player*>{b});
            EXPECT_TRUE(c->trade.get_trade_partner_players().empty());

            // An NPC trades only once its home planet's well is detected.
            make_player_alliance(world.sim, *a, *npc, player_alliance_type::synergy);
            EXPECT_EQ(a->trade.get_trade_partner_players(), std::vector<player*>{b});
            unit* const well = world.place_gravity_well({});
            npc->home_planet.set_home_planet(world.place_planet(well, {300.0, 0.0, 0.0}));
            a->trade.refresh_trade_partner(world.sim, *a, *npc);
            EXPECT_EQ(a->trade.get_trade_partner_players(), std::vector<player*>{b});
            well->get_gravity_well_data()->get_player_data(a->get_player_index())->last_detected_tick =
                world.sim.get_current_tick();
            a->trade.refresh_trade_partner(world.sim, *a, *npc);
            EXPECT_EQ(a->trade.get_trade_partner_players(), (std::vector<player*>{b, npc}));
        }

        TEST(trade_port_test, ports_join_their_owners_destinations_while_they_can_receive_ships)
        {
            test_world world;
            player* const owner = world.add_player(1);
            player* const other = world.add_player(2);
            unit* const home = world.place_gravity_well({});
            const auto listed = [](const player* trader) {
                return trader->trade.get_this_player_potential_destination_trade_ports();
            };
            unit* const structure = trade_port_test_structure_port(world, home, owner);
            unit* const port = world.create_unit("test_trade_port", home, owner, {0.0, 0.0, 500.0});
            EXPECT_EQ(listed(owner), std::vector<unit*>{structure});
            port->get_modifiers().set_modifier_values(world.sim, unit_modifier_type::trade_import_points, {1.f, 0.f});
            EXPECT_EQ(listed(owner), (std::vector<unit*>{structure, port}));
            port->get_modifiers().set_modifier_values(world.sim, unit_modifier_type::trade_import_points, {});
            EXPECT_EQ(listed(owner), std::vector<unit*>{structure});

            change_unit_owner_player(world.sim, *structure, other, false, false, false);
            EXPECT_TRUE(listed(owner).empty());
            EXPECT_EQ(listed(other), std::vector<unit*>{structure});
            world.sim.get_units().stage_release_unit(*structure);
            world.commit();
            EXPECT_TRUE(listed(other).empty());
        }

        // The first draw picks among the partners and the trader (last), the
        // second among that player's listed ports.
        TEST(trade_port_test, a_destination_is_drawn_from_a_partner_or_the_trader_then_from_its_list)
        {
            test_world world;
            player* const trader = world.add_player(1);
            player* const partner = world.add_player(2);
            make_player_alliance(world.sim, *trader, *partner, player_alliance_type::synergy);
            unit* const home = world.place_gravity_well({});
            unit* const away = world.place_gravity_well({100000.0, 0.0, 0.0});
            unit* const own = trade_port_test_structure_port(world, away, trader);
            std::vector<unit*> partner_ports = {trade_port_test_structure_port(world, away, partner, {500.0, 0.0, 0.0}),
                                                trade_port_test_structure_port(world, home, partner)};
            for (int i = 0; i < 8; ++i)
            {
                SCOPED_TRACE(i);
                random_stream expected = world.sim.peek_random_stream();
                unit* answer = nullptr;
                if (expected.next_integer(0, 1) == 1)
                {
                    // A list of one still takes its draw.
                    expected.next_index(u64{1});
                    answer = own;
                }
                else
                {
                    unit* const drawn = partner_ports[expected.next_index(partner_ports.size())];
                    answer = drawn->get_current_gravity_well() == home ? nullptr : drawn;
                }
                EXPECT_EQ(trader->trade.pick_trade_destination_port(world.sim, *trader, home), answer);
                EXPECT_EQ(trade_port_test_next_raw(world.sim), random_stream(expected).next_raw());
            }
        }
        // The largest id is no unit: a save holding it in a list is refused
        // with a reader error, never taken for an id.
        TEST(trade_port_test, a_saved_ship_list_holding_the_invalid_id_is_a_reader_error)
        {
            test_world world;
            trade_port_data read;
            const std::vector<std::string> errors =
                velk::testing::read_state_text(world,
                                               R"({"trade_capacity": {}, "trade_ships": [4294967295],
                    "trade_ship_construction_progress": {"progress_percentage": 0},
                    "escort_datas": [{"escort_ships": [], "escort_ship_construction_progress": {"progress_percentage": 0}},
                                     {"escort_ships": [], "escort_ship_construction_progress": {"progress_percentage": 0}}]})",
                                               read);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors.front().find("null entity in list. key=trade_ships index=0"), std::string::npos)
                << errors.front();
            read.forget_loaded_ships();
        }
    } // namespace
} // namespace velk
