#include "game/simulations/players/player_units.h"

#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_owner_player.h"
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
        using velk::testing::test_world;

        // Wells 0 - 1 - 2 - 3 in a row, 1 - 4, with a second lane 0 - 1;
        // the player owns the planets of wells 0 and 1.
        struct player_walk_graph
        {
            explicit player_walk_graph(test_world& world) : owner(world.add_player(0))
            {
                for (int i = 0; i < 5; ++i)
                {
                    wells.push_back(world.place_gravity_well({100'000.0 * i, 0.0, 0.0}));
                }
                world.place_lane(wells[0], wells[1]);
                world.place_lane(wells[1], wells[2]);
                world.place_lane(wells[2], wells[3]);
                world.place_lane(wells[1], wells[4]);
                {
                    // The second lane between the same wells is reported and still attached.
                    velk::testing::handler_recorder duplicate_lane_alerts;
                    world.place_lane(wells[0], wells[1]);
                    second_lane_alert_count = duplicate_lane_alerts.alert_texts().size();
                }
                for (int i = 0; i < 2; ++i)
                {
                    unit* planet = world.place_planet(wells[i], {100'000.0 * i + 3000.0, 0.0, 0.0});
                    change_unit_owner_player(world.sim, *planet, owner, false, true, true);
                    planets.push_back(planet);
                }
            }

            // "index@depth" of every well the walk reports, in order.
            std::vector<std::string> walk(test_world& world, std::optional<u64> max_depth, bool visit_start,
                                          unit* source, player_index blocking, bool expand_all = true)
            {
                std::vector<std::string> visits;
                owner->units.visit_gravity_wells_from(
                    world.sim,
                    [&](simulation&, unit& well, u64 depth) {
                        const auto found = std::find(wells.begin(), wells.end(), &well);
                        visits.push_back(std::to_string(found - wells.begin()) + "@" + std::to_string(depth));
                        return expand_all || &well != wells[1];
                    },
                    max_depth, false, visit_start, source, blocking);
                return visits;
            }

            player* owner;
            std::size_t second_lane_alert_count = 0;
            std::vector<unit*> wells;
            std::vector<unit*> planets;
        };

        TEST(player_walk_test, the_walk_goes_ring_by_ring_in_lane_order_with_its_depth_limit)
        {
            test_world world;
            player_walk_graph graph(world);
            EXPECT_EQ(graph.second_lane_alert_count, 2u);
            const player_index none;
            EXPECT_EQ(graph.walk(world, {}, true, graph.wells[0], none),
                      (std::vector<std::string>{"0@0", "1@1", "2@2", "4@2", "3@3"}));
            EXPECT_EQ(graph.walk(world, u64{1}, true, graph.wells[0], none), (std::vector<std::string>{"0@0", "1@1"}));
            EXPECT_TRUE(graph.walk(world, u64{0}, true, graph.wells[0], none).empty());
            // Without visiting the start, the start can still be reached back.
            EXPECT_EQ(graph.walk(world, u64{2}, false, graph.wells[1], none),
                      (std::vector<std::string>{"0@1", "2@1", "4@1", "1@2", "3@2"}));
            // A well whose callback answers false is reported, not expanded.
            EXPECT_EQ(graph.walk(world, {}, true, graph.wells[0], none, false),
                      (std::vector<std::string>{"0@0", "1@1"}));
        }

        TEST(player_walk_test, the_blocking_index_skips_the_players_own_wells)
        {
            test_world world;
            player_walk_graph graph(world);
            EXPECT_EQ(graph.walk(world, {}, false, graph.wells[1], player_index(0)),
                      (std::vector<std::string>{"2@1", "4@1", "3@2"}));
        }

        TEST(player_walk_test, border_wells_and_their_fallback)
        {
            test_world world;
            player_walk_graph graph(world);
            std::vector<unit*> border;
            player_units::collect_territory_border_gravity_wells(world.sim, border, *graph.owner);
            // Well 0's lanes all lead to the player's well 1: not a border.
            EXPECT_EQ(border, std::vector<unit*>{graph.wells[1]});

            change_unit_owner_player(world.sim, *graph.planets[1], nullptr, false, true, true);
            border.clear();
            player_units::collect_territory_border_gravity_wells(world.sim, border, *graph.owner);
            EXPECT_EQ(border, std::vector<unit*>{graph.wells[0]});

            std::vector<std::string> visits;
            graph.owner->units.visit_gravity_wells_from_territory(
                world.sim,
                [&](simulation&, unit& well, u64 depth) {
                    const auto found = std::find(graph.wells.begin(), graph.wells.end(), &well);
                    visits.push_back(std::to_string(found - graph.wells.begin()) + "@" + std::to_string(depth));
                    return true;
                },
                {}, false);
            EXPECT_EQ(visits, (std::vector<std::string>{"1@1", "2@2", "4@2", "3@3"}));
        }

        TEST(player_walk_test, only_detected_neighbours_need_a_detected_well)
        {
            test_world world;
            player_walk_graph graph(world);
            EXPECT_TRUE(
                graph.owner->units.get_traversable_neighbor_gravity_wells(world.sim, *graph.wells[2], true).empty());
            graph.owner->detection.add_gravity_well(graph.wells[3]);
            EXPECT_EQ(graph.owner->units.get_traversable_neighbor_gravity_wells(world.sim, *graph.wells[2], true),
                      std::vector<unit*>{graph.wells[3]});
            // Two lanes between wells 0 and 1: the neighbour twice.
            EXPECT_EQ(graph.owner->units.get_traversable_neighbor_gravity_wells(world.sim, *graph.wells[0], false),
                      (std::vector<unit*>{graph.wells[1], graph.wells[1]}));
            graph.owner->detection.clear_gravity_wells();
        }
    } // namespace
} // namespace velk
