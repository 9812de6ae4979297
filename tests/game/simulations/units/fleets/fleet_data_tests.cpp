#include "game/simulations/commands/fleet_and_unit_item_commands.h"
#include "game/simulations/players/fleets/player_fleets.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/pip_group.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // Player 0 of a definition that names a fleet, with ships in two
        // wells; at most three fleets.
        struct fleet_fixture
        {
            fleet_fixture() : saved_max_fleet_count(world.sim.get_uniforms().player.max_fleet_count)
            {
                world.sim.get_uniforms().player.max_fleet_count = 3;
                owner = world.add_player(0, "test_player_fleets");
                enemy = world.add_player(1, "test_player_fleets");
                well_a = world.place_gravity_well({});
                well_b = world.place_gravity_well({100000.0, 0.0, 0.0});
                ship_a = world.create_unit("test_ship", well_a, owner, {100.0, 0.0, 0.0});
                ship_b = world.create_unit("test_ship", well_b, owner, {100000.0, 0.0, 100.0});
                enemy_ship = world.create_unit("test_ship", well_a, enemy, {0.0, 0.0, 300.0});
            }

            ~fleet_fixture() { world.sim.get_uniforms().player.max_fleet_count = saved_max_fleet_count; }

            void execute(command& executed, player_index player = player_index(0))
            {
                world.run_tick([&](simulation_tick) { executed.execute(world.sim, player); });
            }

            std::vector<unit*> fleets_of(const player* fleet_owner) const
            {
                std::vector<unit*> fleets;
                for (unit* each : world.sim.get_units()._fleets)
                {
                    if (each->get_owner_player() == fleet_owner && !each->is_released())
                    {
                        fleets.push_back(each);
                    }
                }
                return fleets;
            }

            test_world world;
            u64 saved_max_fleet_count = 0;
            player* owner = nullptr;
            player* enemy = nullptr;
            unit* well_a = nullptr;
            unit* well_b = nullptr;
            unit* ship_a = nullptr;
            unit* ship_b = nullptr;
            unit* enemy_ship = nullptr;
        };

        TEST(fleet_data_test, members_are_counted_and_grouped_by_the_leaders_well)
        {
            fleet_fixture fixture;
            unit* const fleet_unit = fixture.world.create_unit("test_fleet", fixture.well_a, fixture.owner);
            fleet_data& fleet = *fleet_unit->get_fleet_data();
            fleet.set_leader(fixture.ship_a);
            fleet.add_unit(*fixture.ship_a);
            fleet.add_unit(*fixture.ship_b);
            EXPECT_EQ(fixture.ship_b->get_owner_fleet(), fleet_unit);
            EXPECT_EQ(fleet.get_total_unit_supply(), 2);
            EXPECT_EQ(fleet.get_unit_counts().size(), 1u);
            EXPECT_EQ(fleet.get_unit_counts().begin()->second, 2u);
            EXPECT_EQ(fleet.get_pip_group(0).get_units(), std::vector<unit*>{fixture.ship_a});
            EXPECT_EQ(fleet.get_pip_group(1).get_units(), std::vector<unit*>{fixture.ship_b});

            // The leader moves to the other ship: the client's refresh puts
            // each member in its place again and counts the pips.
            fleet.set_leader(fixture.ship_b);
            rebuild_all_pip_groups_for_player(fixture.world.sim, fixture.owner);
            EXPECT_EQ(fleet.get_pip_group(0).get_units(), std::vector<unit*>{fixture.ship_b});
            EXPECT_EQ(fleet.get_pip_group(1).get_units(), std::vector<unit*>{fixture.ship_a});
            EXPECT_EQ(fleet.get_pip_group(0).get_owner_counts(player_index(0)).total, 1u);

            // Units on order count in the third group, one pip per supply.
            fleet.add_deliverable_reference(*fixture.ship_a, 1, *fixture.ship_a->get_definition());
            fleet.add_deliverable_reference(*fixture.ship_a, 2, *fixture.ship_a->get_definition());
            EXPECT_EQ(fleet.get_pip_group(2).get_owner_counts(player_index(0)).total, 2u);
            fleet.remove_deliverable_reference(*fixture.ship_a, 1, *fixture.ship_a->get_definition());
            EXPECT_EQ(fleet.get_pip_group(2).get_owner_counts(player_index(0)).total, 1u);
            fleet.remove_deliverable_reference(*fixture.ship_a, 2, *fixture.ship_a->get_definition());
            EXPECT_TRUE(fleet.get_deliverable_refs().empty());

            // A member that goes leaves its counts and its group.
            fleet.remove_unit(*fixture.ship_a);
            fixture.ship_a->set_owner_fleet(nullptr);
            EXPECT_EQ(fleet.get_total_unit_supply(), 1);
            EXPECT_TRUE(fleet.get_pip_group(1).get_units().empty());
            EXPECT_EQ(fleet.get_pip_group(1).get_total_supply(), 0u);
            // Another player's view leaves the fleet's groups as they were.
            rebuild_all_pip_groups_for_player(fixture.world.sim, fixture.enemy);
            EXPECT_EQ(fleet.get_pip_group(0).get_units(), std::vector<unit*>{fixture.ship_b});
        }

        TEST(fleet_data_test, a_new_fleet_goes_to_the_best_ranked_place_of_its_player)
        {
            fleet_fixture fixture;
            // Ships rank by level: the ship in well b reaches level 1.
            fixture.ship_b->get_levels()->level = 1;
            EXPECT_EQ(choose_fleet_gravity_well(fixture.world.sim, *fixture.owner), fixture.well_b);
            // A planet ranks above any ship.
            unit* const planet = fixture.world.place_planet(fixture.well_a, {3000.0, 0.0, 0.0});
            change_unit_owner_player(fixture.world.sim, *planet, fixture.owner, false, true, true);
            EXPECT_EQ(choose_fleet_gravity_well(fixture.world.sim, *fixture.owner), fixture.well_a);
            // A player without units takes the first well.
            player* const empty = fixture.world.add_player(2, "test_player_fleets");
            EXPECT_EQ(choose_fleet_gravity_well(fixture.world.sim, *empty),
                      fixture.world.sim.get_units()._gravity_wells.front());

            // A definition without a fleet is alerted and makes none.
            player* const fleetless = fixture.world.add_player(3);
            handler_recorder recorder(error_handler_result::skip);
            EXPECT_EQ(create_fleet(fixture.world.sim, *fleetless, *fixture.well_a), nullptr);
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"player has no fleet in definition : " + fleetless->to_string()});
        }

        TEST(fleet_command_test, create_and_join_make_fleets_up_to_the_limit)
        {
            fleet_fixture fixture;
            // No unit may join: the fleet is made all the same, where the
            // player's best-ranked unit is.
            create_fleet_command create;
            create.unit_ids = {fixture.enemy_ship->get_id()};
            fixture.execute(create);
            ASSERT_EQ(fixture.fleets_of(fixture.owner).size(), 1u);
            unit* const empty_fleet = fixture.fleets_of(fixture.owner)[0];
            EXPECT_EQ(empty_fleet->get_current_gravity_well(), fixture.well_a);
            EXPECT_TRUE(empty_fleet->get_fleet_data()->get_units().empty());

            // Joining without a fleet when no unit may join makes none.
            join_fleet_command join;
            join.unit_ids = {fixture.enemy_ship->get_id()};
            fixture.execute(join);
            EXPECT_EQ(fixture.fleets_of(fixture.owner).size(), 1u);

            create.unit_ids = {fixture.ship_a->get_id(), fixture.enemy_ship->get_id()};
            fixture.execute(create);
            ASSERT_EQ(fixture.fleets_of(fixture.owner).size(), 2u);
            unit* const second = fixture.fleets_of(fixture.owner)[1];
            const entity_id second_id = second->get_id();
            EXPECT_EQ(fixture.ship_a->get_owner_fleet(), second);
            EXPECT_EQ(fixture.enemy_ship->get_owner_fleet(), nullptr);

            // Joining without a fleet takes the ship out of its fleet into a
            // new one; the fleet it emptied is disbanded.
            join.unit_ids = {fixture.ship_a->get_id()};
            fixture.execute(join);
            ASSERT_EQ(fixture.fleets_of(fixture.owner).size(), 2u);
            EXPECT_EQ(fixture.world.sim.get_units().find_unit(second_id), nullptr);
            unit* const third = fixture.fleets_of(fixture.owner)[1];
            EXPECT_EQ(fixture.ship_a->get_owner_fleet(), third);

            // At three fleets no fourth is made.
            create.unit_ids = {};
            fixture.execute(create);
            EXPECT_EQ(fixture.fleets_of(fixture.owner).size(), 3u);
            fixture.execute(create);
            EXPECT_EQ(fixture.fleets_of(fixture.owner).size(), 3u);
        }

        TEST(fleet_command_test, deleting_a_fleet_stops_its_orders_and_passes_every_teardown_check)
        {
            fleet_fixture fixture;
            create_fleet_command create;
            create.unit_ids = {fixture.ship_a->get_id(), fixture.ship_b->get_id()};
            fixture.execute(create);
            ASSERT_EQ(fixture.fleets_of(fixture.owner).size(), 1u);
            unit* const fleet = fixture.fleets_of(fixture.owner)[0];
            // A reference to a deliverable no factory holds any more.
            fleet->get_fleet_data()->add_deliverable_reference(*fixture.ship_a, 9, *fixture.ship_a->get_definition());
            fleet->get_fleet_data()->add_factory_reference(*fixture.ship_b);

            handler_recorder recorder(error_handler_result::skip);
            delete_fleet_command remove;
            remove.fleet_id = fleet->get_id();
            fixture.execute(remove);
            EXPECT_EQ(fixture.world.sim.get_units().find_unit(remove.fleet_id), nullptr);
            EXPECT_EQ(fixture.ship_a->get_owner_fleet(), nullptr);
            EXPECT_EQ(fixture.ship_b->get_owner_fleet(), nullptr);
            EXPECT_TRUE(recorder.asserts().empty());
        }
    } // namespace
} // namespace velk
