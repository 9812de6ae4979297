#include "game/simulations/commands/commanded_units.h"

#include "game/simulations/commands/command_unit_filters.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        // Two ships of player 0, one of player 1 and one of player 0 that was
        // released, in one gravity well.
        struct commanded_units_fixture
        {
            commanded_units_fixture()
            {
                world.add_player(0);
                world.add_player(1);
                well = world.place_gravity_well({});
                own_a = world.create_unit("test_ship", well, world.sim.get_players().get_player(player_index(0)));
                own_b = world.create_unit("test_ship", well, world.sim.get_players().get_player(player_index(0)));
                enemy = world.create_unit("test_ship", well, world.sim.get_players().get_player(player_index(1)));
                unit* released =
                    world.create_unit("test_ship", well, world.sim.get_players().get_player(player_index(0)));
                released_id = released->get_id();
                world.sim.get_units().stage_release_unit(*released);
                world.commit();
            }

            test_world world;
            unit* well = nullptr;
            unit* own_a = nullptr;
            unit* own_b = nullptr;
            unit* enemy = nullptr;
            entity_id released_id;
        };

        TEST(commanded_units_test, only_live_units_of_the_issuing_player_count_in_the_order_given)
        {
            commanded_units_fixture fixture;
            simulation& sim = fixture.world.sim;
            const std::vector<entity_id> ids = {fixture.own_b->get_id(), fixture.enemy->get_id(),
                                                fixture.released_id,     entity_id(),
                                                fixture.own_a->get_id(), fixture.own_b->get_id()};
            EXPECT_EQ(get_commanded_units(sim, ids, player_index(0)),
                      (std::vector<unit*>{fixture.own_b, fixture.own_a, fixture.own_b}));
            EXPECT_EQ(get_commanded_units(sim, ids, player_index(1)), std::vector<unit*>{fixture.enemy});
            EXPECT_TRUE(get_commanded_units(sim, ids, player_index()).empty());
            EXPECT_TRUE(get_commanded_units(sim, ids, player_index(2)).empty());

            // The filter is asked about the units that count.
            std::vector<unit*> asked;
            const auto only_a = [&](const unit& candidate) {
                asked.push_back(const_cast<unit*>(&candidate));
                return &candidate == fixture.own_a;
            };
            EXPECT_EQ(get_commanded_units(sim, ids, player_index(0), only_a), std::vector<unit*>{fixture.own_a});
            EXPECT_EQ(asked, (std::vector<unit*>{fixture.own_b, fixture.own_a, fixture.own_b}));
            EXPECT_TRUE(get_commanded_units(sim, ids, player_index(0), &is_fleet_command_unit).empty());

            EXPECT_EQ(get_commanded_unit(sim, fixture.own_a->get_id(), player_index(0)), fixture.own_a);
            EXPECT_EQ(get_commanded_unit(sim, fixture.enemy->get_id(), player_index(0)), nullptr);
            EXPECT_EQ(get_commanded_unit(sim, fixture.released_id, player_index(0)), nullptr);
            EXPECT_EQ(get_commanded_unit(sim, fixture.own_a->get_id(), player_index(0), only_a), fixture.own_a);
            EXPECT_EQ(get_commanded_unit(sim, fixture.own_b->get_id(), player_index(0), only_a), nullptr);
            EXPECT_EQ(get_commanded_unit_item(sim, entity_id(0), player_index(0)), nullptr);
        }

        TEST(commanded_units_test, ownership_alone_gives_control)
        {
            commanded_units_fixture fixture;
            EXPECT_TRUE(fixture.own_a->can_be_controlled_by(player_index(0)));
            EXPECT_FALSE(fixture.own_a->can_be_controlled_by(player_index(1)));
            EXPECT_FALSE(fixture.own_a->can_be_controlled_by(player_index()));
            // A gravity well has no owner.
            EXPECT_FALSE(fixture.well->can_be_controlled_by(player_index(0)));
        }

        TEST(commanded_units_test, a_staged_unit_is_found_and_a_released_one_is_not)
        {
            commanded_units_fixture fixture;
            simulation_units& units = fixture.world.sim.get_units();
            unit* staged = fixture.world.stage_unit(fixture.world.make_params("test_ship"));
            ASSERT_NE(staged, nullptr);
            EXPECT_EQ(units.find_unit(staged->get_id()), staged);
            EXPECT_EQ(units.find_unit(fixture.released_id), nullptr);
            EXPECT_EQ(units.find_unit(entity_id()), nullptr);
            fixture.world.commit();
            EXPECT_EQ(units.find_unit(staged->get_id()), staged);
        }
    } // namespace
} // namespace velk
