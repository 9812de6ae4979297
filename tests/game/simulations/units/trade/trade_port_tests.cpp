#include "engine/random/random_stream.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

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
    } // namespace
} // namespace velk
