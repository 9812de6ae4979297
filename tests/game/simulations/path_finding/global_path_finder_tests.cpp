#include "game/simulations/path_finding/global_path_finder.h"

#include "game/simulations/core/destination.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/weapons/unit_weapons.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // Wells with one move-area circle of radius 4000 each, joined by the
        // lanes given as index pairs, in that order.
        struct path_test_galaxy
        {
            std::vector<unit*> wells;
            std::vector<unit*> lanes;
        };

        path_test_galaxy place_path_test_galaxy(test_world& world, const std::vector<double3>& positions,
                                                const std::vector<std::pair<std::size_t, std::size_t>>& lanes,
                                                phase_lane_type type = phase_lane_type::normal)
        {
            path_test_galaxy galaxy;
            gravity_well_params params;
            params.move_area_circles = {circle{{0.f, 0.f}, 4000.f}};
            params.primary_fixture_radius = 400.f;
            for (const double3& position : positions)
            {
                galaxy.wells.push_back(world.place_gravity_well(position, "test_gravity_well", params));
            }
            for (const auto& [a, b] : lanes)
            {
                galaxy.lanes.push_back(world.place_lane(galaxy.wells[a], galaxy.wells[b], type));
            }
            return galaxy;
        }

        // The path as positions in the galaxy's list of wells.
        std::vector<std::size_t> path_test_indices(const path_test_galaxy& galaxy, const std::vector<unit*>& path)
        {
            std::vector<std::size_t> indices;
            for (const unit* each : path)
            {
                indices.push_back(static_cast<std::size_t>(std::find(galaxy.wells.begin(), galaxy.wells.end(), each) -
                                                           galaxy.wells.begin()));
            }
            return indices;
        }

        const global_path_finder& path_test_finder(test_world& world)
        {
            return world.sim.get_global_path_finder();
        }

        TEST(global_path_finder_test, two_wells_and_one_lane_give_one_jump_and_the_same_well_needs_no_jump)
        {
            test_world world;
            const path_test_galaxy galaxy =
                place_path_test_galaxy(world, {{0.0, 0.0, 0.0}, {20'000.0, 0.0, 0.0}}, {{0, 1}});
            unit* const a = galaxy.wells[0];
            unit* const b = galaxy.wells[1];
            const global_path_finder& finder = path_test_finder(world);

            global_path_finder_params params = *finder.make_params(a, b);
            params.is_path_needed = true;
            global_path_finder_result result = finder.find_path(params);
            EXPECT_EQ(result.status, global_path_finder_status::found);
            EXPECT_EQ(result.cost, 1.f);
            EXPECT_EQ(result.jump_count, 1u);
            EXPECT_EQ(result.path, (std::vector<unit*>{a, b}));

            params.is_path_needed = false;
            result = finder.find_path(params);
            EXPECT_EQ(result.jump_count, 1u);
            EXPECT_TRUE(result.path.empty());

            // Jumps forbidden: only the same well is reached.
            params.can_hyperspace = false;
            result = finder.find_path(params);
            EXPECT_EQ(result.status, global_path_finder_status::no_path);
            EXPECT_EQ(result.cost, 0.f);
            params = *finder.make_params(b, b);
            params.can_hyperspace = false;
            params.is_path_needed = true;
            result = finder.find_path(params);
            EXPECT_EQ(result.status, global_path_finder_status::found);
            EXPECT_EQ(result.jump_count, 0u);
            EXPECT_EQ(result.path, std::vector<unit*>{b});
        }

        TEST(global_path_finder_test, a_lane_marked_for_deletion_or_into_a_well_at_its_unit_limit_is_refused)
        {
            test_world world;
            player* const owner = world.add_player(0, "test_player_builder");
            owner->units.update_unit_limits();
            const path_test_galaxy galaxy =
                place_path_test_galaxy(world, {{0.0, 0.0, 0.0}, {20'000.0, 0.0, 0.0}}, {{0, 1}});
            unit* const a = galaxy.wells[0];
            unit* const b = galaxy.wells[1];
            // A star well where the player may keep one frigate.
            world.place_fixture(b, {20'000.0, 0.0, 0.0}, "test_star");
            unit* const scout = world.create_unit("unit_scout", a, owner, {100.0, 0.0, 0.0});
            const global_path_finder& finder = path_test_finder(world);
            const auto search = [&](bool respect_unit_limits) {
                return finder.find_path_between(scout, scout, b, false, false, respect_unit_limits, false).status;
            };
            EXPECT_EQ(search(true), global_path_finder_status::found);

            galaxy.lanes[0]->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);
            EXPECT_EQ(search(true), global_path_finder_status::no_path);
            galaxy.lanes[0]->get_phase_lane_data()->set_is_marked_for_delete(world.sim, false);

            world.create_unit("unit_scout", b, owner, {20'500.0, 0.0, 0.0});
            ASSERT_TRUE(b->get_gravity_well_data()->is_unit_limit_reached_for_player(*scout->get_definition(), owner));
            EXPECT_EQ(search(true), global_path_finder_status::no_path_due_to_gravity_well_unit_limit);
            EXPECT_EQ(search(false), global_path_finder_status::found);
            // Without a definition no limit applies.
            EXPECT_EQ(finder.find_path_for_unit(owner, a, b, false, false, true, false).status,
                      global_path_finder_status::found);
            // A refusal for a unit limit outranks the deletion mark.
            galaxy.lanes[0]->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);
            EXPECT_EQ(search(true), global_path_finder_status::no_path_due_to_gravity_well_unit_limit);
        }

        TEST(global_path_finder_test, known_lanes_only_and_normal_lanes_only_skip_their_lanes)
        {
            test_world world;
            player* const owner = world.add_player(0);
            // a - b normal, b - c wormhole.
            test_world::small_galaxy galaxy = world.place_small_galaxy();
            const global_path_finder& finder = path_test_finder(world);
            phase_lane_player_data& ab_record =
                *galaxy.lane_ab->get_phase_lane_data()->get_player_data(owner->get_player_index());
            phase_lane_player_data& bc_record =
                *galaxy.lane_bc->get_phase_lane_data()->get_player_data(owner->get_player_index());
            ab_record.is_existence_known = true;
            bc_record.is_existence_known = true;

            struct lane_rule_case
            {
                bool known_only;
                bool normal_only;
                bool knows_ab;
                global_path_finder_status expected;
            };
            const lane_rule_case cases[] = {
                {false, false, false, global_path_finder_status::found},
                {true, false, true, global_path_finder_status::found},
                {true, false, false, global_path_finder_status::no_path},
                {false, true, true, global_path_finder_status::no_path},
            };
            for (const lane_rule_case& each : cases)
            {
                ab_record.is_existence_known = each.knows_ab;
                const global_path_finder_result result =
                    finder.find_path_for_unit(owner, galaxy.a, galaxy.c, true, each.known_only, true, each.normal_only);
                EXPECT_EQ(result.status, each.expected) << each.known_only << each.normal_only << each.knows_ab;
                if (each.expected == global_path_finder_status::found)
                {
                    EXPECT_EQ(result.path, (std::vector<unit*>{galaxy.a, galaxy.b, galaxy.c}));
                }
            }
            // Normal lanes alone still join a and b.
            EXPECT_EQ(finder.get_path_jump_count_between_units(owner, galaxy.a, galaxy.b, false, true), 1u);
            EXPECT_EQ(finder.get_path_jump_count_between_units(owner, galaxy.a, galaxy.c, false, true), std::nullopt);
            EXPECT_EQ(finder.get_path_jump_count_between_units(owner, nullptr, galaxy.c, false, false), std::nullopt);
        }

        TEST(global_path_finder_test, travel_time_crosses_the_gap_in_hyperspace_and_a_wormhole_takes_half_the_radius)
        {
            test_world world;
            // a - b 20,000 apart, a - c a wormhole 90,000 apart.
            path_test_galaxy galaxy =
                place_path_test_galaxy(world, {{0.0, 0.0, 0.0}, {20'000.0, 0.0, 0.0}, {90'000.0, 0.0, 0.0}}, {{0, 1}});
            world.place_fixture(galaxy.wells[0], {1000.0, 0.0, 0.0}, "test_wormhole");
            world.place_fixture(galaxy.wells[2], {91'000.0, 0.0, 0.0}, "test_wormhole");
            galaxy.lanes.push_back(world.place_lane(galaxy.wells[0], galaxy.wells[2], phase_lane_type::wormhole));
            const global_path_finder& finder = path_test_finder(world);
            global_path_finder_params params = *finder.make_params(galaxy.wells[0], galaxy.wells[1]);
            params.subspace_speed = 100.f;
            params.hyperspace_speed = 1000.f;

            // (20,000 - 4,000 - 4,000) / 1,000 + 4,000 / 100.
            EXPECT_EQ(finder.get_travel_time(*galaxy.wells[0], *galaxy.wells[1], galaxy.lanes[0], params), 52.f);
            // 4,000 x 0.5 / 100, however far.
            EXPECT_EQ(finder.get_travel_time(*galaxy.wells[0], *galaxy.wells[2], galaxy.lanes[1], params), 20.f);
            EXPECT_EQ(finder.get_travel_time(*galaxy.wells[0], *galaxy.wells[0], nullptr, params), 0.f);
            EXPECT_EQ(finder.get_travel_cost(*galaxy.wells[0], *galaxy.wells[1], galaxy.lanes[0],
                                             global_path_cost_type::jump_count, params),
                      1.f);
            EXPECT_EQ(finder.get_travel_cost(*galaxy.wells[0], *galaxy.wells[1], nullptr,
                                             global_path_cost_type::jump_count, params),
                      0.f);

            params.cost_type = global_path_cost_type::travel_time;
            params.destination_gravity_well = galaxy.wells[2];
            const global_path_finder_result result = finder.find_path(params);
            EXPECT_EQ(result.status, global_path_finder_status::found);
            EXPECT_EQ(result.cost, 20.f);
            EXPECT_EQ(result.jump_count, 1u);

            // A speed that is not positive asserts and counts nothing.
            handler_recorder recorder;
            params.subspace_speed = 0.f;
            EXPECT_EQ(finder.get_travel_time(*galaxy.wells[0], *galaxy.wells[1], galaxy.lanes[0], params), 0.f);
            EXPECT_EQ(recorder.assert_texts(),
                      std::vector<std::string>{"params.subspace_speed > 0.f && params.hyperspace_speed > 0.f"});
        }

        // A summary of the enemy's damage in the well: an enemy attack ship
        // with the damage enters it.
        void place_path_test_threat(test_world& world, player* enemy, unit* gravity_well, f32 damage_per_second)
        {
            unit* const threat = world.create_unit("unit_carrier", nullptr, enemy);
            threat->get_weapons().set_damage_stand_ins(damage_per_second, 1.f);
            change_unit_gravity_wells_and_phase_lane(
                world.sim, *threat, unit_gravity_wells_and_phase_lane::make_in_gravity_well(gravity_well), true);
        }

        TEST(global_path_finder_test, the_threat_avoiding_cost_goes_round_a_well_where_enemies_deal_damage)
        {
            test_world world;
            player* const owner = world.add_player(0);
            player* const enemy = world.add_player(1);
            // a - b - c along a line, a - d - c round it.
            const path_test_galaxy galaxy = place_path_test_galaxy(
                world, {{0.0, 0.0, 0.0}, {20'000.0, 0.0, 0.0}, {40'000.0, 0.0, 0.0}, {20'000.0, 0.0, 15'000.0}},
                {{0, 1}, {1, 2}, {0, 3}, {3, 2}});
            unit* const a = galaxy.wells[0];
            unit* const b = galaxy.wells[1];
            unit* const c = galaxy.wells[2];
            unit* const d = galaxy.wells[3];
            unit* const ship = world.create_unit("test_ship", a, owner, {100.0, 0.0, 0.0});
            const global_path_finder& finder = path_test_finder(world);
            const auto threat_path = [&] {
                return finder.find_threat_avoiding_path_for_pathing_unit(*ship, ship, c, true, false).path;
            };
            EXPECT_EQ(threat_path(), (std::vector<unit*>{a, b, c}));

            // The ship plans at its own speeds: 300 inside wells, 2,000
            // between them. Through b: 2 x ((20,000 - 8,000) / 2,000 + 4,000 /
            // 300); through d, 25,000 apart each: 2 x (8.5 + 4,000 / 300), 5 s
            // more. Damage 1,000 at penetration 1 costs (1,000 + 50) x 2 / 300
            // = 7 s more at b.
            place_path_test_threat(world, enemy, b, 1000.f);
            ASSERT_EQ(b->get_gravity_well_data()
                          ->get_player_data(owner->get_player_index())
                          ->get_enemy_fleet_info()
                          .get_dps_penetration(),
                      1000.f);
            EXPECT_EQ(threat_path(), (std::vector<unit*>{a, d, c}));
            const global_path_finder_params params = *finder.make_params_for_pathing_unit(
                global_path_cost_type::threat_avoiding_travel_time, *ship, ship, c, false, false);
            EXPECT_EQ(params.subspace_speed, 300.f);
            EXPECT_EQ(params.hyperspace_speed, 2000.f);
            EXPECT_FLOAT_EQ(finder.get_travel_cost(*a, *b, galaxy.lanes[0], params.cost_type, params),
                            6.f + 4000.f / 300.f + 7.f);
            // Jump counts ignore threats.
            EXPECT_EQ(finder.find_path_between(nullptr, a, c, true, false, true, false).path,
                      (std::vector<unit*>{a, b, c}));
        }

        // From a to z: a straight chain of n jumps, and a detour of n + 1
        // jumps; the enemy deals damage in the chain's first well.
        struct path_test_detour
        {
            path_test_galaxy galaxy;
            unit* a = nullptr;
            unit* z = nullptr;
        };

        path_test_detour place_path_test_detour(test_world& world, player* enemy, std::size_t jumps)
        {
            std::vector<double3> positions;
            std::vector<std::pair<std::size_t, std::size_t>> lanes;
            const f64 length = 20'000.0 * static_cast<f64>(jumps);
            for (std::size_t i = 0; i <= jumps; ++i)
            {
                positions.push_back({20'000.0 * static_cast<f64>(i), 0.0, 0.0});
                if (i > 0)
                {
                    lanes.push_back({i - 1, i});
                }
            }
            const std::size_t z = jumps;
            for (std::size_t k = 1; k <= jumps; ++k)
            {
                positions.push_back({length * static_cast<f64>(k) / static_cast<f64>(jumps + 1), 0.0, 30'000.0});
                lanes.push_back({k == 1 ? 0 : positions.size() - 2, positions.size() - 1});
            }
            lanes.push_back({positions.size() - 1, z});
            path_test_detour detour;
            detour.galaxy = place_path_test_galaxy(world, positions, lanes);
            detour.a = detour.galaxy.wells.front();
            detour.z = detour.galaxy.wells[z];
            place_path_test_threat(world, enemy, detour.galaxy.wells[1], 1.0e6f);
            return detour;
        }

        TEST(global_path_finder_test, a_threat_avoiding_path_is_taken_with_at_most_a_fifth_more_jumps)
        {
            struct detour_case
            {
                std::size_t jumps;
                u64 expected_jumps;
            };
            // 5 jumps allow 5 + 1; 4 jumps allow 4 + 0.
            for (const detour_case each : {detour_case{5, 6}, detour_case{4, 4}})
            {
                test_world world;
                player* const owner = world.add_player(0);
                player* const enemy = world.add_player(1);
                const path_test_detour detour = place_path_test_detour(world, enemy, each.jumps);
                unit* const ship = world.create_unit("test_ship", detour.a, owner, {100.0, 0.0, 0.0});
                const global_path_finder& finder = path_test_finder(world);
                const global_path_finder_result threat =
                    finder.find_threat_avoiding_path_for_pathing_unit(*ship, ship, detour.z, false, false);
                EXPECT_EQ(threat.jump_count, each.jumps + 1);
                const destination to_z{detour.z, std::nullopt};
                EXPECT_EQ(finder.find_path_to_destination_for_unit(*ship, ship, to_z, false, false).jump_count,
                          each.jumps + 1);
                const global_path_finder_result chosen =
                    finder.find_path_to_destination(*ship, ship, to_z, true, false);
                EXPECT_EQ(chosen.status, global_path_finder_status::found);
                EXPECT_EQ(chosen.jump_count, each.expected_jumps) << each.jumps;
                EXPECT_EQ(chosen.path.size(), each.expected_jumps + 1);
            }
        }

        TEST(global_path_finder_test, units_without_a_well_raise_the_alerts_and_find_no_path)
        {
            test_world world;
            player* const owner = world.add_player(0);
            const path_test_galaxy galaxy =
                place_path_test_galaxy(world, {{0.0, 0.0, 0.0}, {20'000.0, 0.0, 0.0}}, {{0, 1}});
            unit* const lost = world.create_unit("test_ship", nullptr, owner);
            const global_path_finder& finder = path_test_finder(world);
            handler_recorder recorder;

            global_path_finder_result result =
                finder.find_path_between(lost, lost, galaxy.wells[1], true, false, true, false);
            EXPECT_EQ(result.status, global_path_finder_status::no_path);
            EXPECT_TRUE(result.path.empty());
            result = finder.find_path_for_pathing_unit(*lost, galaxy.wells[0], lost, true, false);
            EXPECT_EQ(result.status, global_path_finder_status::no_path);
            EXPECT_EQ(recorder.alert_texts(),
                      (std::vector<std::string>{"global_path_finder.source_gravity_well == nullptr. source_unit=" +
                                                    lost->to_string(),
                                                "global_path_finder.destination_gravity_well == nullptr. source_unit=" +
                                                    galaxy.wells[0]->to_string()}));
        }

        TEST(global_path_finder_test, a_unit_in_hyperspace_counts_from_the_well_it_travels_to)
        {
            test_world world;
            player* const owner = world.add_player(0);
            // a - b - c in a row.
            const path_test_galaxy galaxy = place_path_test_galaxy(
                world, {{0.0, 0.0, 0.0}, {20'000.0, 0.0, 0.0}, {40'000.0, 0.0, 0.0}}, {{0, 1}, {1, 2}});
            unit* const ship = world.create_unit("test_ship", nullptr, owner);
            change_unit_gravity_wells_and_phase_lane(world.sim, *ship,
                                                     {nullptr, galaxy.wells[1], galaxy.lanes[0], nullptr}, true);
            const global_path_finder& finder = path_test_finder(world);
            EXPECT_EQ(finder.get_path_jump_count_between_units(owner, ship, galaxy.wells[2], false, false), 1u);
            EXPECT_EQ(finder.get_path_jump_count_between_units(owner, galaxy.wells[0], ship, false, false), 1u);

            // Its own search starts there too.
            const destination to_c{galaxy.wells[2], std::nullopt};
            const global_path_finder_result moving = finder.find_path_to_destination(*ship, ship, to_c, true, false);
            EXPECT_EQ(moving.status, global_path_finder_status::found);
            EXPECT_EQ(moving.path, (std::vector<unit*>{galaxy.wells[1], galaxy.wells[2]}));
            change_unit_gravity_wells_and_phase_lane(world.sim, *ship, {}, true);
        }

        TEST(global_path_finder_test, the_same_galaxy_in_other_pool_slots_gives_the_same_paths)
        {
            // A 4 x 4 grid with every edge: many paths of equal cost, so the
            // order of equal totals decides.
            std::vector<double3> positions;
            std::vector<std::pair<std::size_t, std::size_t>> lanes;
            for (std::size_t row = 0; row < 4; ++row)
            {
                for (std::size_t column = 0; column < 4; ++column)
                {
                    positions.push_back({20'000.0 * static_cast<f64>(column), 0.0, 20'000.0 * static_cast<f64>(row)});
                    const std::size_t index = row * 4 + column;
                    if (column > 0)
                    {
                        lanes.push_back({index - 1, index});
                    }
                    if (row > 0)
                    {
                        lanes.push_back({index - 4, index});
                    }
                }
            }
            const auto all_paths = [&](test_world& world) {
                const path_test_galaxy galaxy = place_path_test_galaxy(world, positions, lanes);
                std::vector<std::vector<std::size_t>> paths;
                for (const global_path_cost_type cost :
                     {global_path_cost_type::jump_count, global_path_cost_type::travel_time})
                {
                    for (unit* from : galaxy.wells)
                    {
                        for (unit* to : galaxy.wells)
                        {
                            global_path_finder_params params =
                                *world.sim.get_global_path_finder().make_params(from, to);
                            params.cost_type = cost;
                            params.is_path_needed = true;
                            paths.push_back(
                                path_test_indices(galaxy, world.sim.get_global_path_finder().find_path(params).path));
                        }
                    }
                }
                return paths;
            };
            test_world first;
            test_world second;
            // Other units first in the second world's pools, released again:
            // other addresses and ids, the same galaxy.
            std::vector<unit*> fillers;
            for (int i = 0; i < 5; ++i)
            {
                fillers.push_back(second.create_unit("test_ship"));
            }
            for (unit* each : fillers)
            {
                second.sim.get_units().stage_release_unit(*each);
            }
            second.commit();
            const std::vector<std::vector<std::size_t>> first_paths = all_paths(first);
            EXPECT_EQ(first_paths, all_paths(second));
            // Corner to corner: six jumps either way round.
            EXPECT_EQ(first_paths[15].size(), 7u);
        }
    } // namespace
} // namespace velk
