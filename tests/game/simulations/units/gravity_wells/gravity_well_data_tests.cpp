#include "engine/random/random_stream.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/profile_zone_recorder.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::profile_zone_recorder;
        using velk::testing::test_world;

        std::vector<std::string> gravity_well_test_zones_of(const std::vector<std::string>& zones,
                                                            const std::vector<std::string>& wanted)
        {
            std::vector<std::string> found;
            for (const std::string& each : zones)
            {
                if (std::find(wanted.begin(), wanted.end(), each) != wanted.end())
                {
                    found.push_back(each);
                }
            }
            return found;
        }

        TEST(gravity_well_data_test, a_unit_is_in_exactly_its_role_lists_and_leaving_keeps_the_others_order)
        {
            test_world world;
            player* const owner = world.add_player(0);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            const gravity_well_data& b = *galaxy.b->get_gravity_well_data();
            EXPECT_EQ(b.get_fixtures(), (std::vector<unit*>{galaxy.planet, galaxy.wormhole_b}));
            EXPECT_EQ(b.get_planets(), std::vector<unit*>{galaxy.planet});
            EXPECT_EQ(b.get_primary_fixture(), galaxy.planet);

            unit* const first = world.create_unit("test_ship", galaxy.b, owner, {20'100.0, 0.0, 0.0});
            unit* const factory = world.create_unit("test_factory", galaxy.b, owner, {20'200.0, 0.0, 0.0});
            unit* const last = world.create_unit("test_ship", galaxy.b, owner, {20'300.0, 0.0, 0.0});
            EXPECT_EQ(b.get_all_units(),
                      (std::vector<unit*>{galaxy.planet, galaxy.wormhole_b, first, factory, last}));
            EXPECT_TRUE(contains(b.get_unit_factories(), factory));
            EXPECT_FALSE(contains(b.get_unit_factories(), first));
            EXPECT_TRUE(b.get_loot_units().empty());
            EXPECT_TRUE(contains(b.get_all_units_with_physics(), first));
            EXPECT_FALSE(contains(b.get_all_units_without_physics_and_not_attached(), first));

            change_unit_gravity_wells_and_phase_lane(world.sim, *first, {}, true);
            EXPECT_EQ(b.get_all_units(), (std::vector<unit*>{galaxy.planet, galaxy.wormhole_b, factory, last}));
            EXPECT_FALSE(contains(b.get_all_units_with_physics(), first));
            EXPECT_EQ(first->get_current_gravity_well(), nullptr);
            const gravity_well_player_data& record = *galaxy.b->get_gravity_well_data()->get_player_data(
                owner->get_player_index());
            EXPECT_FALSE(contains(record.get_alive_owned_units(), first));
            EXPECT_TRUE(contains(record.get_alive_owned_units(), last));
            change_unit_gravity_wells_and_phase_lane(
                world.sim, *first, unit_gravity_wells_and_phase_lane::make_in_gravity_well(galaxy.b), true);
        }

        TEST(gravity_well_data_test, a_fixture_draws_its_spin_only_with_an_orbit_parent_and_a_real_chance)
        {
            test_world world;
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            struct spin_case
            {
                const char* name;
                unit* well;
                const char* fixture;
                bool draws;
            };
            // c has no orbit parent; the star's chance is 0; the wormhole's is 0.5.
            const spin_case cases[] = {{"root well", galaxy.c, "test_wormhole", false},
                                       {"chance 0", galaxy.b, "test_star", false},
                                       {"chance between", galaxy.b, "test_wormhole", true}};
            for (const spin_case& each : cases)
            {
                // The fixture's own creation draws its spin speed and axis:
                // compare the stream around entering the well only.
                create_unit_params params = world.make_params(each.fixture);
                params.fixture_params.emplace();
                unit* const fixture = world.stage_unit(params);
                world.commit();
                const random_stream before = world.sim.get_random_stream();
                change_unit_gravity_wells_and_phase_lane(
                    world.sim, *fixture, unit_gravity_wells_and_phase_lane::make_in_gravity_well(each.well), true);
                random_stream expected = before;
                if (each.draws)
                {
                    expected.next_raw();
                }
                EXPECT_EQ(world.sim.get_random_stream(), expected) << each.name;
            }
            // A counter-clockwise well makes every fixture spin counter-clockwise.
            gravity_well_params retrograde;
            retrograde.is_retrograde_orbit = true;
            retrograde.move_area_circles = {circle{{0.f, 0.f}, 2000.f}};
            unit* const backwards = world.place_gravity_well({0.0, 0.0, 90'000.0}, "test_gravity_well", retrograde);
            EXPECT_FALSE(backwards->get_gravity_well_data()->is_orbit_direction_clockwise());
            unit* const star = world.place_fixture(backwards, {0.0, 0.0, 90'000.0}, "test_star");
            EXPECT_FALSE(star->get_gravity_well_fixture_data()->axis_rotation_direction_is_clockwise);
        }

        TEST(gravity_well_data_test, duplicate_and_wormhole_lane_alerts_fire_and_the_lane_is_still_attached)
        {
            test_world world;
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            handler_recorder recorder;
            unit* const duplicate = world.place_lane(galaxy.a, galaxy.b);
            unit* const second_wormhole = world.place_lane(galaxy.b, galaxy.c, phase_lane_type::wormhole);
            unit* const no_fixture = world.place_lane(galaxy.a, galaxy.c, phase_lane_type::wormhole);
            EXPECT_EQ(recorder.alert_texts(),
                      (std::vector<std::string>{
                          "duplicate phase lane added to gravity_well:" + galaxy.a->to_string(),
                          "duplicate phase lane added to gravity_well:" + galaxy.b->to_string(),
                          "multiple wormhole phase lanes not permitted within a gravity_well:" + galaxy.b->to_string(),
                          "multiple wormhole phase lanes not permitted within a gravity_well:" + galaxy.c->to_string(),
                          "wormhole phase_lanes expect gravity well to contain a wormhole fixture : " +
                              galaxy.a->to_string(),
                          "multiple wormhole phase lanes not permitted within a gravity_well:" +
                              galaxy.c->to_string()}));
            for (unit* lane : {duplicate, second_wormhole, no_fixture})
            {
                for (unit* end :
                     {lane->get_phase_lane_data()->get_gravity_well_a(), lane->get_phase_lane_data()->get_gravity_well_b()})
                {
                    EXPECT_TRUE(contains(end->get_gravity_well_data()->get_all_phase_lanes(), lane));
                }
            }
            // The first normal lane found is the first one attached.
            EXPECT_EQ(galaxy.a->get_gravity_well_data()->find_phase_lane_to(galaxy.b), galaxy.lane_ab);
        }

        TEST(gravity_well_data_test, normal_lanes_mutated_after_start_is_noted_once_and_never_at_tick_0)
        {
            test_world world;
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            EXPECT_FALSE(galaxy.a->get_gravity_well_data()->have_normal_phase_lanes_mutated_after_start());
            world.run_ticks(1);
            galaxy.lane_bc->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);
            EXPECT_FALSE(galaxy.c->get_gravity_well_data()->have_normal_phase_lanes_mutated_after_start());
            galaxy.lane_ab->get_phase_lane_data()->set_is_marked_for_delete(world.sim, true);
            EXPECT_TRUE(galaxy.a->get_gravity_well_data()->have_normal_phase_lanes_mutated_after_start());
            EXPECT_EQ(galaxy.a->get_gravity_well_data()->get_live_normal_phase_lane_count(), 0u);
            EXPECT_EQ(galaxy.a->get_gravity_well_data()->find_phase_lane_of_type_to(galaxy.b, phase_lane_type::normal),
                      nullptr);
            galaxy.lane_ab->get_phase_lane_data()->set_is_marked_for_delete(world.sim, false);
        }

        TEST(change_unit_owner_player_test, a_change_between_players_is_a_release_then_a_gift_in_the_fixed_order)
        {
            test_world world;
            player* const first = world.add_player(0);
            player* const second = world.add_player(1);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            unit* const ship = world.create_unit("test_ship", galaxy.b, first, {20'100.0, 0.0, 0.0});
            change_unit_gravity_wells_and_phase_lane(world.sim, *ship,
                                                     {galaxy.b, galaxy.c, nullptr, nullptr}, true);
            world.listener.clear();
            std::vector<std::string> zones;
            {
                profile_zone_recorder recorder;
                change_unit_owner_player(world.sim, *ship, second, false, false, false);
                zones = recorder.zones();
            }
            EXPECT_EQ(world.listener.events(),
                      (std::vector<std::string>{"owner_changed " + ship->to_string() + " " + first->to_string() +
                                                    " null false",
                                                "owner_changed " + ship->to_string() + " null " +
                                                    second->to_string() + " false"}));
            EXPECT_EQ(gravity_well_test_zones_of(zones, {"remove_owned_unit", "handle_in_buffs", "handle_in_modifiers",
                                                         "handle_in_gravity_well", "handle_in_events"}),
                      (std::vector<std::string>{"remove_owned_unit", "handle_in_buffs", "handle_in_modifiers",
                                                "handle_in_gravity_well", "handle_in_events", "handle_in_buffs",
                                                "handle_in_modifiers", "handle_in_gravity_well", "handle_in_events"}));
            const gravity_well_data& b = *galaxy.b->get_gravity_well_data();
            EXPECT_FALSE(contains(b.get_player_data(first->get_player_index())->get_alive_owned_units(), ship));
            EXPECT_TRUE(contains(b.get_player_data(second->get_player_index())->get_alive_owned_units(), ship));
            EXPECT_TRUE(contains(second->units.get_all_units(), ship));
            EXPECT_FALSE(contains(first->units.get_all_units(), ship));

            // A release (owner to none, quietly) announces nothing.
            world.listener.clear();
            change_unit_owner_player(world.sim, *ship, second, false, true, true);
            EXPECT_TRUE(world.listener.events().empty());
        }

        TEST(change_unit_gravity_wells_and_phase_lane_test, removals_come_before_additions_and_a_fleet_follows)
        {
            test_world world;
            player* const owner = world.add_player(0);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            unit* const fleet = world.create_unit("test_fleet", galaxy.a, owner);
            create_unit_params params = world.make_params("test_ship", {500.0, 0.0, 0.0});
            params.current_gravity_well = galaxy.a;
            params.owner_player = owner;
            params.fleet = fleet;
            unit* const leader = world.stage_unit(params);
            world.commit();
            // The fleet's leadership is the fleets' to settle; here it is set by hand.
            fleet->get_fleet_data()->set_leader(leader);
            leader->set_owner_fleet(fleet);
            world.listener.clear();

            change_unit_gravity_wells_and_phase_lane(world.sim, *leader, {nullptr, galaxy.b, galaxy.lane_ab, nullptr},
                                                     true);
            const std::string lane = galaxy.lane_ab->to_string();
            const std::string a = galaxy.a->to_string();
            EXPECT_EQ(world.listener.events(),
                      (std::vector<std::string>{"removed_from_gravity_well " + leader->to_string() + " " + a,
                                                "added_to_phase_lane " + leader->to_string() + " " + lane,
                                                "removed_from_gravity_well " + fleet->to_string() + " " + a,
                                                "added_to_phase_lane " + fleet->to_string() + " " + lane}));
            EXPECT_EQ(fleet->get_current_phase_lane(), galaxy.lane_ab);
            EXPECT_EQ(fleet->get_destination_gravity_well(), galaxy.b);
            EXPECT_EQ(fleet->get_position(), leader->get_position());
            EXPECT_EQ(galaxy.lane_ab->get_phase_lane_data()->get_units(), (std::vector<unit*>{leader, fleet}));

            // Arriving through a wormhole makes it known to the owner; a
            // normal arrival does not.
            phase_lane_player_data& wormhole_record =
                *galaxy.lane_bc->get_phase_lane_data()->get_player_data(owner->get_player_index());
            EXPECT_FALSE(wormhole_record.is_existence_known);
            change_unit_gravity_wells_and_phase_lane(
                world.sim, *leader, unit_gravity_wells_and_phase_lane::make_in_gravity_well(galaxy.b), true);
            EXPECT_FALSE(wormhole_record.is_existence_known);
            change_unit_gravity_wells_and_phase_lane(world.sim, *leader, {}, true);
            change_unit_gravity_wells_and_phase_lane(
                world.sim, *leader,
                unit_gravity_wells_and_phase_lane::make_arrived_through_wormhole(galaxy.c, galaxy.lane_bc), true);
            EXPECT_TRUE(wormhole_record.is_existence_known);
            EXPECT_EQ(fleet->get_current_gravity_well(), galaxy.c);
        }

        TEST(gravity_well_player_data_test, random_adds_removes_and_owner_changes_leave_every_record_as_it_was)
        {
            test_world world;
            player* const players[] = {world.add_player(0), world.add_player(1), world.add_player(2)};
            players[0]->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *players[1], true);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            const u32 empty_checksum = make_checksum(*galaxy.b->get_gravity_well_data());
            random_stream stream(7);
            std::vector<unit*> ships;
            for (u32 step = 0; step < 60; ++step)
            {
                const u32 action = stream.next_index(3u);
                if (action == 0 || ships.empty())
                {
                    player* const owner = players[stream.next_index(3u)];
                    ships.push_back(world.create_unit("test_ship", galaxy.b, owner, {20'000.0 + step, 0.0, 0.0}));
                }
                else if (action == 1)
                {
                    unit* const ship = ships[stream.next_index(ships.size())];
                    change_unit_owner_player(world.sim, *ship, players[stream.next_index(3u)], false, true, false);
                }
                else
                {
                    const std::size_t index = stream.next_index(ships.size());
                    change_unit_gravity_wells_and_phase_lane(world.sim, *ships[index], {}, true);
                    ships.erase(ships.begin() + index);
                }
            }
            for (unit* ship : ships)
            {
                change_unit_gravity_wells_and_phase_lane(world.sim, *ship, {}, true);
            }
            EXPECT_EQ(make_checksum(*galaxy.b->get_gravity_well_data()), empty_checksum);
            for (const player* each : players)
            {
                const gravity_well_player_data& record =
                    *galaxy.b->get_gravity_well_data()->get_player_data(each->get_player_index());
                EXPECT_TRUE(record.get_attackable_enemy_units().empty());
                EXPECT_EQ(record.get_allied_player_count_with_units(), 0u);
            }
        }

        TEST(gravity_well_player_data_test, the_first_enemy_occupies_and_the_last_one_leaving_unoccupies_once)
        {
            test_world world;
            player* const defender = world.add_player(0);
            player* const attacker = world.add_player(1);
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            unit* const guard = world.create_unit("test_ship", galaxy.b, defender);
            buff_trigger_recorder triggers;
            unit* const first = world.create_unit("test_ship", galaxy.b, attacker);
            unit* const second = world.create_unit("test_ship", galaxy.b, attacker);
            change_unit_gravity_wells_and_phase_lane(world.sim, *first, {}, true);
            change_unit_gravity_wells_and_phase_lane(world.sim, *second, {}, true);
            const std::string guard_text = guard->to_string();
            std::vector<std::string> occupation_runs;
            std::copy_if(triggers.runs.begin(), triggers.runs.end(), std::back_inserter(occupation_runs),
                         [](const std::string& run) { return run.find("occupied") != std::string::npos; });
            EXPECT_EQ(occupation_runs,
                      (std::vector<std::string>{
                          "on_current_spawner_current_gravity_well_occupied_with_enemy_units " + guard_text,
                          "on_current_spawner_current_gravity_well_unoccupied_with_enemy_units " + guard_text}));
            // The attacker's record saw the guard as its one enemy all along.
            EXPECT_EQ(galaxy.b->get_gravity_well_data()
                          ->get_player_data(attacker->get_player_index())
                          ->get_attackable_enemy_units(),
                      std::vector<unit*>{guard});
        }

        TEST(gravity_well_data_test, a_record_index_beyond_the_array_is_reported_and_gives_none)
        {
            test_world world;
            const test_world::small_galaxy galaxy = world.place_small_galaxy();
            handler_recorder recorder;
            EXPECT_EQ(galaxy.a->get_gravity_well_data()->get_player_data(player_index(400)), nullptr);
            EXPECT_EQ(galaxy.a->get_gravity_well_data()->get_player_data(player_index()), nullptr);
            EXPECT_EQ(recorder.alert_texts().size(), 2u);
            // Ten playable slots at least, and a late player gets its own.
            EXPECT_GE(galaxy.a->get_gravity_well_data()->get_player_data_array().size(), 10u);
        }
    } // namespace
} // namespace velk
