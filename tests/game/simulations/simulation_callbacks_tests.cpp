#include "game/simulations/commands/command_unit_filters.h"
#include "game/simulations/generation/galaxy_generation_callbacks.h"
#include "game/simulations/players/ai/player_ai_fleet_mission_source.h"
#include "game/simulations/players/ai/player_ai_fleet_mission_type.h"
#include "game/simulations/players/ai/player_ai_gravity_well_visitors.h"
#include "game/simulations/players/modifiers/player_modifier_sources.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <functional>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        TEST(command_unit_filters_test, each_command_keeps_the_units_it_can_act_on)
        {
            test_world world;
            unit* const star = world.place_gravity_well({});
            unit* const ship_in_well = world.create_unit("test_ship", star);
            unit* const drifting_ship = world.create_unit("test_ship");
            unit* const fleet = world.create_unit("test_fleet");
            unit* const factory = world.create_unit("test_factory");
            unit* const torpedo = world.create_unit("test_torpedo", star);
            unit* const carrier = world.create_unit("test_carrier");
            carrier->get_carrier_data()->set_slot_count(2);
            create_unit_params unbuilt_params = world.make_params("test_ship");
            unbuilt_params.build_params.emplace().build_percentage = 0.f;
            unbuilt_params.current_gravity_well = star;
            unit* const unbuilt_ship = world.stage_unit(unbuilt_params);
            world.commit();
            unit* const bound_ship = world.create_unit("test_ship");
            bound_ship->set_destination_gravity_well(star);

            using filter = std::function<bool(const unit&)>;
            struct filter_case
            {
                const char* name;
                filter passes;
                std::vector<unit*> expected;
            };
            const filter_case cases[] = {
                {"fleet", is_fleet_command_unit, {fleet}},
                // The factory is a pseudo structure: it builds itself.
                {"builds itself", can_build_units_itself, {factory}},
                {"rotate",
                 can_rotate_command_unit,
                 {ship_in_well, drifting_ship, torpedo, carrier, unbuilt_ship, bound_ship}},
                // A well of its own or a destination well; never fully unbuilt.
                {"move", can_move_command_unit, {ship_in_well, torpedo, bound_ship}},
                {"join fleet", can_join_fleet_command_unit, {ship_in_well, drifting_ship, unbuilt_ship, bound_ship}},
                {"carrier slot 1", [](const unit& u) { return is_carrier_with_slot(u, 1); }, {carrier}},
                {"carrier slot 2", [](const unit& u) { return is_carrier_with_slot(u, 2); }, {}},
            };
            for (const filter_case& each : cases)
            {
                std::vector<unit*> passing;
                for (unit* candidate : world.sim.get_units().get_all_units())
                {
                    if (each.passes(*candidate))
                    {
                        passing.push_back(candidate);
                    }
                }
                EXPECT_EQ(passing, each.expected) << each.name;
            }
            bound_ship->set_destination_gravity_well(nullptr);
        }

        TEST(galaxy_generation_callbacks_test, phase_resonance_follows_the_distance_band)
        {
            test_world world;
            const double3 centre{100.0, 50.0, 0.0};
            std::vector<unit*> wells;
            // x-z distances from the centre 0, 30, 60, 99.9 and 100 (the y
            // offset does not count).
            for (const double3& position :
                 {double3{100.0, 0.0, 0.0}, double3{100.0, 900.0, 30.0}, double3{40.0, 0.0, 0.0},
                  double3{100.0, 0.0, -99.9}, double3{200.0, 0.0, 0.0}})
            {
                wells.push_back(world.place_gravity_well(position));
            }
            f64 largest = 0.0;
            for (const unit* well : wells)
            {
                keep_largest_horizontal_distance(*well, centre, largest);
            }
            EXPECT_EQ(largest, 100.0);

            // Three bands: [0, 1/3), [1/3, 2/3), [2/3, 1]; an entry of -5
            // gives 0 points.
            const std::vector<i32> per_band = {4, -5, 9};
            for (unit* well : wells)
            {
                set_phase_resonance_by_distance_band(*well, centre, largest, per_band);
            }
            std::vector<i32> points;
            for (const unit* well : wells)
            {
                points.push_back(well->get_gravity_well_data()->max_player_phase_resonance_points);
            }
            EXPECT_EQ(points, (std::vector<i32>{5, 5, 0, 10, 10}));

            // Every well at the centre: all in the first band.
            set_phase_resonance_by_distance_band(*wells[4], centre, 0.0, per_band);
            EXPECT_EQ(wells[4]->get_gravity_well_data()->max_player_phase_resonance_points, 5);
        }

        TEST(galaxy_generation_callbacks_test, planet_bonuses_conflict_by_definition_radius_or_missing_surveying)
        {
            const unit_item_definition* const a = reinterpret_cast<const unit_item_definition*>(0x10);
            const unit_item_definition* const b = reinterpret_cast<const unit_item_definition*>(0x20);
            struct conflict_case
            {
                planet_bonus_traits candidate;
                planet_bonus_traits held;
                bool conflicts;
            };
            const conflict_case cases[] = {
                {{a, false, true}, {a, false, true}, true},   // the same definition
                {{a, true, true}, {b, true, true}, true},     // both change the well's radius
                {{a, true, true}, {b, false, true}, false},   // one changes it
                {{a, false, false}, {b, false, false}, true}, // neither needs surveying
                {{a, false, false}, {b, false, true}, false}, // one needs surveying
                {{a, false, true}, {b, false, true}, false},
            };
            for (const conflict_case& each : cases)
            {
                EXPECT_EQ(do_planet_bonuses_conflict(each.candidate, each.held), each.conflicts);
            }
            EXPECT_FALSE(has_planet_bonus_conflict({a, false, true}, {}));
            EXPECT_TRUE(has_planet_bonus_conflict({a, false, true}, {{b, false, true}, {a, false, true}}));
        }

        TEST(player_ai_visitors_test, nearest_own_planets_stop_at_own_planets_and_pass_cease_fire_ones)
        {
            test_world world;
            player* const ai = world.add_player(0);
            player* const friend_player = world.add_player(1);
            player* const enemy = world.add_player(2);
            ai->alliances.set_is_allied(world.sim, player_alliance_type::cease_fire, *friend_player, true);
            const auto well_with_planet = [&world](player* owner) {
                unit* const well = world.place_gravity_well({});
                unit* const planet = world.place_planet(well, {});
                planet->set_owner_player(owner);
                return std::pair{well, planet};
            };
            const auto [empty_well, unowned_planet] = well_with_planet(nullptr);
            const auto [own_well, own_planet] = well_with_planet(ai);
            const auto [near_own_well, near_own_planet] = well_with_planet(ai);
            const auto [friend_well, friend_planet] = well_with_planet(friend_player);
            const auto [enemy_well, enemy_planet] = well_with_planet(enemy);

            nearest_own_planets_visitor visitor(*ai, enemy_well);
            EXPECT_TRUE(visitor(*empty_well, 0.0));
            EXPECT_TRUE(visitor(*friend_well, 1.0));
            // An enemy planet passes only at the start well.
            EXPECT_TRUE(visitor(*enemy_well, 0.0));
            nearest_own_planets_visitor elsewhere(*ai, empty_well);
            EXPECT_FALSE(elsewhere(*enemy_well, 2.0));
            EXPECT_FALSE(visitor(*own_well, 5.0));
            EXPECT_FALSE(visitor(*near_own_well, 6.0));
            EXPECT_FALSE(visitor(*near_own_well, 5.0));
            EXPECT_EQ(visitor.get_planets(), (std::vector<unit*>{own_planet, near_own_planet}));

            enemy_planet_seen_visitor seen(*ai);
            EXPECT_FALSE(seen(*own_well, 0.0));
            EXPECT_FALSE(seen(*friend_well, 0.0));
            EXPECT_FALSE(seen.is_enemy_planet_seen());
            EXPECT_FALSE(seen(*enemy_well, 0.0));
            EXPECT_TRUE(seen.is_enemy_planet_seen());

            for (unit* planet : {unowned_planet, own_planet, near_own_planet, friend_planet, enemy_planet})
            {
                planet->set_owner_player(nullptr);
            }
        }

        TEST(player_modifier_sources_test, an_item_is_a_source_of_a_type_once)
        {
            player_modifier_sources sources;
            unit_item* const item = reinterpret_cast<unit_item*>(0x40);
            sources.add_unit_item_source(3, item);
            EXPECT_EQ(sources.get_unit_item_sources(3), std::vector<unit_item*>{item});
            handler_recorder recorder;
            sources.add_unit_item_source(3, item);
            sources.remove_unit_item_source(4, item);
            sources.add_unit_item_source(44, item);
            EXPECT_EQ(
                recorder.assert_texts(),
                (std::vector<std::string>{"std::find(std::begin(dst), std::end(dst), value) == std::end(dst)",
                                          "iter != std::end(dst)", "modifier_type < player_modifier_type_count"}));
            sources.remove_unit_item_source(3, item);
            EXPECT_TRUE(sources.get_unit_item_sources(3).empty());
        }

        TEST(player_ai_names_test, the_count_asserts_and_reads_as_unknown)
        {
            EXPECT_EQ(to_string(player_ai_fleet_mission_type::reinforce_attack_gravity_well),
                      "reinforce_attack_gravity_well");
            EXPECT_EQ(to_string(player_ai_fleet_mission_source::colonize_current_gravity_well_planet),
                      "colonize_current_gravity_well_planet");
            handler_recorder recorder;
            EXPECT_EQ(to_string(player_ai_fleet_mission_source::count), "???");
            EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"false"});
        }
    } // namespace
} // namespace velk
