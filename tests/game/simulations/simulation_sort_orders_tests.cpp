#include "game/simulations/simulation_sort_orders.h"

#include "game/simulations/simulation.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <tbb/concurrent_vector.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <limits>
#include <map>
#include <random>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        TEST(simulation_sort_orders_test, releases_take_ships_then_planets_then_wells_keeping_staging_order)
        {
            test_world world;
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {10.0, 0.0, 0.0});
            unit* const ship = world.create_unit("test_ship", well);
            unit* const other_ship = world.create_unit("test_ship", well);
            unit* const rally_point = world.create_unit("test_rally_point", well);
            unit* const fleet = world.create_unit("test_fleet", well);
            unit* const lane = world.place_lane(well, world.place_gravity_well({500.0, 0.0, 0.0}));
            EXPECT_EQ(get_unit_release_rank(*ship), 0u);
            EXPECT_EQ(get_unit_release_rank(*planet), 1u);
            EXPECT_EQ(get_unit_release_rank(*fleet), 2u);
            EXPECT_EQ(get_unit_release_rank(*lane), 3u);
            EXPECT_EQ(get_unit_release_rank(*well), 4u);
            EXPECT_EQ(get_unit_release_rank(*rally_point), 5u);

            std::vector<unit*> staged = {rally_point, well, other_ship, lane, planet, fleet, ship};
            sort_units_for_release(staged);
            EXPECT_EQ(staged, (std::vector<unit*>{other_ship, ship, planet, fleet, lane, well, rally_point}));
        }

        TEST(simulation_sort_orders_test, pip_groups_put_the_given_player_first_then_pips_then_index)
        {
            const std::map<u16, u32> pips = {{0, 5}, {1, 9}, {2, 5}, {3, 1}};
            const auto get_pips = [&pips](player_index player) { return pips.at(player.value()); };
            std::vector<player_index> players = {player_index(3), player_index(2), player_index(1), player_index(0)};
            sort_pip_group_players(players, player_index(2), get_pips);
            EXPECT_EQ(players,
                      (std::vector<player_index>{player_index(2), player_index(1), player_index(0), player_index(3)}));
            sort_pip_group_players(players, player_index(), get_pips);
            EXPECT_EQ(players,
                      (std::vector<player_index>{player_index(1), player_index(0), player_index(2), player_index(3)}));
        }

        TEST(simulation_sort_orders_test, culture_rates_put_the_dominant_player_first_among_equal_rates)
        {
            const std::vector<culture_rate_entry> rates = {
                {player_index(2), 0.5f}, {player_index(3), 0.5f}, {player_index(1), 0.7f}, {player_index(0), 0.5f}};
            const auto order = [&rates](player_index dominant) {
                std::vector<culture_rate_entry> sorted = rates;
                sort_culture_rates(sorted, dominant);
                std::vector<u16> players;
                for (const culture_rate_entry& each : sorted)
                {
                    players.push_back(each.player.value());
                }
                return players;
            };
            EXPECT_EQ(order(player_index(3)), (std::vector<u16>{1, 3, 0, 2}));
            EXPECT_EQ(order(player_index(1)), (std::vector<u16>{1, 0, 2, 3}));
            EXPECT_EQ(order(player_index()), (std::vector<u16>{1, 0, 2, 3}));
        }

        TEST(simulation_sort_orders_test, bonus_slots_by_surveying_level_with_none_as_zero_then_empty_slots)
        {
            constexpr i32 none = std::numeric_limits<i32>::max();
            std::vector<planet_bonus_slot_key> slots = {{0, true, 5}, {1, false, 0}, {2, true, none},
                                                        {3, true, 1}, {4, false, 0}, {5, true, 0}};
            sort_planet_bonus_slots(slots);
            std::vector<u32> order;
            for (const planet_bonus_slot_key& each : slots)
            {
                order.push_back(each.slot_index);
            }
            // Level none counts as 0 and ties with the level-0 slot by index.
            EXPECT_EQ(order, (std::vector<u32>{2, 5, 3, 0, 1, 4}));
        }

        TEST(simulation_sort_orders_test, formation_members_with_equal_angles_go_by_entity_id)
        {
            test_world world;
            unit* const a = world.create_unit("test_ship");
            unit* const b = world.create_unit("test_ship");
            unit* const c = world.create_unit("test_ship");
            std::vector<formation_member_key> members = {{c, 1.f}, {b, 2.f}, {a, 1.f}};
            sort_formation_members(members);
            EXPECT_EQ(members[0].member, a);
            EXPECT_EQ(members[1].member, c);
            EXPECT_EQ(members[2].member, b);
        }

        TEST(simulation_sort_orders_test, cell_lists_filled_by_any_thread_schedule_are_equal_after_the_sort)
        {
            test_world world;
            std::vector<unit*> units;
            for (int i = 0; i < 64; ++i)
            {
                units.push_back(world.create_unit("test_asteroid"));
            }
            std::vector<unit*> serial(units.rbegin(), units.rend());
            sort_units_by_entity_id(serial);
            EXPECT_EQ(serial, units);
            for (const int threads : {2, 8})
            {
                tbb::concurrent_vector<unit*> cell;
                tbb::task_arena arena(threads);
                arena.execute([&] {
                    tbb::parallel_for(std::size_t{0}, units.size(), [&](std::size_t i) { cell.push_back(units[i]); });
                });
                std::vector<unit*> gathered(cell.begin(), cell.end());
                sort_units_by_entity_id(gathered);
                EXPECT_EQ(gathered, serial) << threads;
            }
        }

        TEST(simulation_sort_orders_test, sweep_lists_of_499_and_500_units_sort_alike_in_both_forms)
        {
            test_world world;
            std::vector<unit*> units;
            for (int i = 0; i < 500; ++i)
            {
                units.push_back(world.create_unit("test_asteroid", nullptr, nullptr, {0.0, 0.0, 0.0}));
            }
            // Many equal minimums, settled by entity id.
            const auto get_min = [](const unit& each) { return static_cast<f64>(each.get_id().value() % 7); };
            for (const std::size_t count : {std::size_t{499}, std::size_t{500}})
            {
                SCOPED_TRACE(count);
                std::vector<unit*> serial(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(count));
                std::shuffle(serial.begin(), serial.end(), std::mt19937(7));
                std::vector<unit*> parallel = serial;
                std::reverse(parallel.begin(), parallel.end());
                sort_units_by_min_dimension(serial, get_min, false);
                sort_units_by_min_dimension(parallel, get_min, true);
                EXPECT_EQ(serial, parallel);
                for (std::size_t i = 1; i < serial.size(); ++i)
                {
                    const f64 before = get_min(*serial[i - 1]);
                    const f64 after = get_min(*serial[i]);
                    ASSERT_TRUE(before < after || (before == after && serial[i - 1]->get_id() < serial[i]->get_id()));
                }
            }
        }
    } // namespace
} // namespace velk
