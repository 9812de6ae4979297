#include "game/simulations/abilities/ability.h"
#include "game/simulations/abilities/simulation_abilities.h"
#include "game/simulations/abilities/unit_abilities.h"
#include "game/simulations/commands/structure_commands.h"
#include "game/simulations/planets/can_build_structure_query.h"
#include "game/simulations/planets/can_stop_build_structure_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_income_sources.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/players/statistics/player_statistic_type.h"
#include "game/simulations/units/asteroids/asteroid_data.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/orders/unit_orders.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/structures/structure_slot_type.h"
#include "game/simulations/units/unit.h"
#include "support/handler_recorder.h"
#include "tests/game/simulations/planets/owned_planet_scene.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;

        // A planet of the planets' test faction, with the build ring's
        // middle as a free place.
        struct structures_scene : velk::testing::owned_planet_scene
        {
            structures_scene() : owned_planet_scene("test_player_planets") {}

            // A place in the ring at the heading's angle (radians).
            double3 ring_position(const unit_definition& definition, f32 heading) const
            {
                const std::optional<float_range> range =
                    data().get_structure_build_distance_range(definition, float_range(0.5f, 0.5f));
                EXPECT_TRUE(range.has_value());
                const f64 distance = range.has_value() ? range->min_value : 0.0;
                return double3{distance * std::cos(heading), 0.0, distance * std::sin(heading)};
            }

            unit* build(std::string_view id, f32 heading)
            {
                const unit_definition& definition = world.get_unit_definition(id);
                unit* const created =
                    data().create_structure(world.sim, definition, ring_position(definition, heading), nullptr, {});
                world.commit();
                return created;
            }
        };

        f32 percentage_of(const unit* structure)
        {
            return structure->get_build_data()->get_build_percentage();
        }

        TEST(planet_structures_test, slots_block_the_later_structure_and_moving_it_forward_swaps_them)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            // Logistics level 0 gives one civilian slot.
            ASSERT_EQ(data.get_max_structure_slots(structure_slot_type::civilian, false), 1u);
            unit* const first = scene.build("test_built_structure", 0.f);
            unit* const second = scene.build("test_built_structure", 2.f);
            ASSERT_EQ(data.structures, (std::vector<unit*>{first, second}));
            EXPECT_EQ(data.building_structure_count, 2u);
            EXPECT_EQ(data.used_structure_slots[0], 2u);
            EXPECT_EQ(first->get_structure_data()->get_owner_planet(), scene.planet);
            EXPECT_FALSE(data.is_structure_blocked_by_slots(*first));
            EXPECT_TRUE(data.is_structure_blocked_by_slots(*second));

            // Only the structure with room progresses: 1 s of a 10 s build.
            data.update_building_structures(scene.world.sim, 1.f);
            EXPECT_FLOAT_EQ(percentage_of(first), 0.1f);
            EXPECT_EQ(percentage_of(second), 0.f);

            // An index past the queue (or one that would wrap) is refused.
            for (const u64 index : {u64{2}, std::numeric_limits<u64>::max()})
            {
                EXPECT_FALSE(data.move_build_structure(scene.world.sim, *second, index)) << index;
            }
            EXPECT_TRUE(data.move_build_structure(scene.world.sim, *second, 0));
            EXPECT_EQ(data.structures, (std::vector<unit*>{second, first}));
            EXPECT_TRUE(data.is_structure_blocked_by_slots(*first));
            std::vector<unit*> to_build;
            data.get_structures_to_build(to_build, true);
            EXPECT_EQ(to_build, std::vector<unit*>{second});

            // Ignoring slots lets both progress.
            scene.owner->options.set_enabled(player_option::ignore_structure_slots, true);
            to_build.clear();
            data.get_structures_to_build(to_build, true);
            EXPECT_EQ(to_build, (std::vector<unit*>{second, first}));
        }

        TEST(planet_structures_test, instant_build_finishes_at_once_and_the_finished_structure_leads_the_list)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            unit* const first = scene.build("test_built_structure", 0.f);
            unit* const second = scene.build("test_built_structure", 2.f);
            const std::size_t commerce =
                static_cast<std::size_t>(planet_modifier_type::commerce_track_credit_income_rate);
            // A queued structure counts in the future table only.
            EXPECT_EQ(data.future_structure_modifier_values[commerce].scalar, 1.f);
            EXPECT_EQ(data.structure_modifier_values[commerce].scalar, 0.f);

            scene.owner->options.set_enabled(player_option::instant_build, true);
            data.update_building_structures(scene.world.sim, 1.f);
            EXPECT_EQ(percentage_of(first), 1.f);
            // The second still waits for a slot.
            EXPECT_EQ(percentage_of(second), 0.f);
            EXPECT_EQ(data.building_structure_count, 1u);
            EXPECT_EQ(data.structure_modifier_values[commerce].scalar, 0.5f);
            // A finished structure cannot move; the one unbuilt can only take index 0.
            EXPECT_FALSE(data.move_build_structure(scene.world.sim, *first, 0));
            EXPECT_FALSE(data.move_build_structure(scene.world.sim, *second, 1));
            EXPECT_TRUE(data.move_build_structure(scene.world.sim, *second, 0));
            EXPECT_EQ(data.structures, (std::vector<unit*>{first, second}));
            EXPECT_EQ(data.find_structure_of_player(*scene.owner), first);
            EXPECT_EQ(data.find_structure_of_player(*scene.other), nullptr);
        }

        TEST(planet_structures_test, stopping_releases_an_untouched_structure_and_kills_a_started_one)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            const unit_definition& definition = scene.world.get_unit_definition("test_built_structure");
            scene.owner->options.set_enabled(player_option::ignore_structure_slots, true);
            unit* const started = scene.build("test_built_structure", 0.f);
            data.update_building_structures(scene.world.sim, 1.f);
            unit* const untouched = scene.build("test_built_structure", 2.f);

            struct status_case
            {
                velk::player* asking;
                simulation_query_status_type expected;
            };
            for (const status_case& each :
                 {status_case{nullptr, simulation_query_status_type::unit_is_not_owned_by_player},
                  status_case{scene.other, simulation_query_status_type::unit_is_not_owned_by_player},
                  status_case{scene.owner, simulation_query_status_type::ok}})
            {
                EXPECT_EQ(
                    can_stop_build_structure_query(*scene.planet, each.asking, definition).get_status().get_type(),
                    each.expected);
            }
            // The last unbuilt structure of the definition is the one stopped.
            const can_stop_build_structure_query last(*scene.planet, scene.owner, definition);
            ASSERT_EQ(last.structure, untouched);
            data.stop_build_structure(scene.world.sim, *scene.owner, last);
            scene.world.commit();
            EXPECT_EQ(data.structures, std::vector<unit*>{started});
            EXPECT_EQ(data.building_structure_count, 1u);

            const can_stop_build_structure_query next =
                can_stop_build_structure_query::make_for_structure(*scene.planet, scene.owner, *started);
            ASSERT_TRUE(next.is_ok());
            data.stop_build_structure(scene.world.sim, *scene.owner, next);
            EXPECT_TRUE(started->get_health().is_dead());
            // A dead structure is no longer one to stop.
            EXPECT_EQ(can_stop_build_structure_query(*scene.planet, scene.owner, definition).get_status().get_type(),
                      simulation_query_status_type::planet_is_not_building_structure);
            EXPECT_EQ(scene.owner->command_state.exotic_counts[0], 0u);
        }

        TEST(planet_structures_test, stopping_gives_back_the_exotics_a_structure_consumed)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            const unit_definition& station = scene.world.get_unit_definition("test_research_station");
            for (const bool has_consumed : {false, true})
            {
                create_unit_params params = scene.world.make_params(
                    "test_research_station", scene.ring_position(station, has_consumed ? 1.f : 0.f));
                params.owner_player = scene.owner;
                params.current_gravity_well = scene.well;
                params.is_built_as_structure = true;
                unit_build_params& build = params.build_params.emplace();
                build.build_percentage = 0.f;
                build.has_consumed_exotics = has_consumed;
                unit* const structure = scene.world.stage_unit(params);
                ASSERT_NE(structure, nullptr);
                data.add_structure(scene.world.sim, *structure, nullptr);
                scene.world.commit();
                const can_stop_build_structure_query query =
                    can_stop_build_structure_query::make_for_structure(*scene.planet, scene.owner, *structure);
                ASSERT_TRUE(query.is_ok());
                data.stop_build_structure(scene.world.sim, *scene.owner, query);
                scene.world.commit();
                // Its price of 2 exotics comes back only when it was consumed.
                EXPECT_EQ(scene.owner->command_state.exotic_counts[0], has_consumed ? 2u : 0u) << has_consumed;
            }
        }

        TEST(planet_structures_test, the_build_query_checks_in_order_and_research_may_come_first)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            const unit_definition& plain = scene.world.get_unit_definition("test_built_structure");
            const unit_definition& researched = scene.world.get_unit_definition("test_researched_structure");
            const unit_definition& extractor = scene.world.get_unit_definition("test_built_extractor");

            EXPECT_EQ(data.make_can_build_structure_query(*scene.other, plain, false).get_status().get_type(),
                      simulation_query_status_type::unit_is_not_owned_by_player);
            const can_build_structure_query room = data.make_can_build_structure_query(*scene.owner, plain, false);
            EXPECT_TRUE(room.is_ok());
            EXPECT_EQ(room.price, (asset_values{100.f, 40.f, 0.f}));
            EXPECT_EQ(room.future_max_slots, 1u);
            // No definition of a structure to build.
            EXPECT_EQ(data.make_can_build_structure_query(
                              *scene.owner, scene.world.get_unit_definition("test_planet_structure"), false)
                          .get_status()
                          .get_type(),
                      simulation_query_status_type::structure_is_not_valid);

            // One queued structure fills the slot: with research first the
            // missing research is told, else the slots.
            scene.build("test_built_structure", 0.f);
            const can_build_structure_query full = data.make_can_build_structure_query(*scene.owner, researched, false);
            EXPECT_EQ(full.get_status(true).get_type(), simulation_query_status_type::research_prerequisites_not_met);
            EXPECT_EQ(full.get_full_status().get_type(), simulation_query_status_type::research_prerequisites_not_met);
            EXPECT_EQ(full.get_status(false).get_type(),
                      simulation_query_status_type::insufficient_civilian_structure_slots);
            // A queued logistics upgrade adds the slot in the future: the slots pass.
            data.track_upgrades.push_back({planet_track_type::logistics, {}, 1.f, 0.f});
            EXPECT_EQ(data.make_can_build_structure_query(*scene.owner, researched, false).get_status(false).get_type(),
                      simulation_query_status_type::research_prerequisites_not_met);
            EXPECT_TRUE(data.make_can_build_structure_query(*scene.owner, plain, false).is_ok());
            data.track_upgrades.clear();
            // At the logistics track's top the slots say so.
            data.tracks[static_cast<std::size_t>(planet_track_type::logistics)].current_level = planet_track_level{1};
            scene.build("test_built_structure", 1.f);
            EXPECT_EQ(data.make_can_build_structure_query(*scene.owner, plain, false).get_status().get_type(),
                      simulation_query_status_type::insufficient_civilian_structure_slots_at_max);

            // An extractor needs a free asteroid first, then the mining level.
            EXPECT_EQ(data.make_can_build_structure_query(*scene.owner, extractor, false).get_status().get_type(),
                      simulation_query_status_type::no_free_asteroid);
            unit* const poor = scene.world.create_unit("test_asteroid", scene.well, nullptr, {900.0, 0.0, 0.0});
            unit* const rich = scene.world.create_unit("test_asteroid", scene.well, nullptr, {-900.0, 0.0, 0.0});
            data.asteroids = {poor, rich};
            poor->get_asteroid_data()->planet_owner = scene.planet;
            rich->get_asteroid_data()->planet_owner = scene.planet;
            const can_build_structure_query locked =
                data.make_can_build_structure_query(*scene.owner, extractor, false);
            EXPECT_EQ(locked.free_asteroid, poor) << "equal rates: the first asteroid";
            EXPECT_EQ(locked.get_status().get_type(),
                      simulation_query_status_type::structure_requires_higher_planet_track_level);
            data.track_upgrades.push_back({planet_track_type::mining, {}, 1.f, 0.f});
            EXPECT_TRUE(data.make_can_build_structure_query(*scene.owner, extractor, false).is_ok());
            const can_build_structure_query built =
                data.try_build_structure_on_asteroid(scene.world.sim, *scene.owner, extractor, false, {});
            ASSERT_TRUE(built.is_ok());
            scene.world.commit();
            unit* const on_poor = data.structures.back();
            EXPECT_EQ(on_poor->get_structure_data()->get_attached_asteroid(), poor);
            EXPECT_EQ(data.make_can_build_structure_query(*scene.owner, extractor, false).free_asteroid, rich);
            // The level is not reached yet: the queued extractor waits.
            EXPECT_TRUE(data.is_structure_blocked_by_extractor_level(*on_poor));
            data.tracks[static_cast<std::size_t>(planet_track_type::mining)].current_level = planet_track_level{1};
            EXPECT_FALSE(data.is_structure_blocked_by_extractor_level(*on_poor));
        }

        TEST(planet_structures_test, positions_are_kept_in_the_build_ring)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            const f32 ring = data.get_structure_build_radius();
            ASSERT_GT(ring, 420.f);
            const f32 radius = 20.f;
            const auto distance_of = [](const double3& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); };
            // Farther than the ring: pulled back to ring - r - 0.1.
            EXPECT_NEAR(distance_of(data.constrain_build_position({10000.0, 0.0, 0.0}, radius)), ring - radius - 0.1f,
                        1e-3);
            // Inside the planet: pushed out to r + planet radius + 0.1; the centre goes along x.
            EXPECT_NEAR(distance_of(data.constrain_build_position({0.0, 0.0, 10.0}, radius)), radius + 400.f + 0.1f,
                        1e-3);
            const double3 from_centre = data.constrain_build_position({}, radius);
            EXPECT_NEAR(from_centre.x, radius + 400.f + 0.1f, 1e-3);
            EXPECT_TRUE(data.is_position_and_radius_in_build_area({ring - radius, 0.0, 0.0}, radius));
            EXPECT_FALSE(data.is_position_and_radius_in_build_area({ring - radius + 1.f, 0.0, 0.0}, radius));

            const unit_definition& plain = scene.world.get_unit_definition("test_built_structure");
            // Outside the ring is refused by the position check.
            const can_build_structure_query outside =
                data.make_can_build_structure_at_query(*scene.owner, plain, {ring + 10.0, 0.0, 0.0}, false);
            EXPECT_EQ(outside.get_status().get_type(),
                      simulation_query_status_type::position_is_not_within_structure_build_distance);
            EXPECT_TRUE(
                data.make_can_build_structure_at_query(*scene.owner, plain, scene.ring_position(plain, 0.f), false)
                    .is_ok());
        }

        TEST(planet_structures_test, the_position_query_tells_the_first_failing_rule)
        {
            structures_scene scene;
            struct rule_case
            {
                bool is_in_move_area;
                bool has_distance_check;
                bool is_within;
                bool is_blocked;
                simulation_query_status_type expected;
            };
            const rule_case cases[] = {
                {false, true, false, true, simulation_query_status_type::position_is_not_within_gravity_well},
                {true, true, false, true,
                 simulation_query_status_type::position_is_not_within_structure_build_distance},
                {true, false, false, false, simulation_query_status_type::ok},
                {true, true, true, true, simulation_query_status_type::position_has_overlapped_unit},
            };
            for (const rule_case& each : cases)
            {
                position_in_move_area_query query;
                query.is_in_move_area = each.is_in_move_area;
                query.has_distance_check = each.has_distance_check;
                query.is_within_structure_build_distance = each.is_within;
                query.blocking_unit = each.is_blocked ? scene.planet : nullptr;
                EXPECT_EQ(query.get_status().get_type(), each.expected) << static_cast<u32>(each.expected);
            }
        }

        TEST(planet_structures_test, income_comes_from_tracks_structures_and_asteroids)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            // Commerce level 0 gives 4 credits; the structure's +0.5 scalar
            // counts once it is finished, its passive income too.
            EXPECT_EQ(data.get_income_rate_sources(asset_type::credits, false).get_total(), 4.f);
            scene.owner->options.set_enabled(player_option::instant_build, true);
            scene.build("test_built_structure", 0.f);
            EXPECT_EQ(data.get_income_rate_sources(asset_type::credits, true).track_income.get_value(), 6.f);
            EXPECT_EQ(data.get_income_rate_sources(asset_type::credits, false).get_total(), 4.f);
            data.update_building_structures(scene.world.sim, 1.f);
            const planet_income_rate_sources credits = data.get_income_rate_sources(asset_type::credits, false);
            EXPECT_EQ(credits.track_income.get_value(), 6.f);
            EXPECT_EQ(credits.passive_income, 2.f);
            EXPECT_EQ(credits.get_total(), 8.f);
            EXPECT_EQ(data.get_income_rates(), (asset_values{6.f, 1.f, 0.f}));

            // Transmuters may drive the total below 0.
            data.transmuted_assets_consumed.metal = 5.f;
            data.transmuted_assets_produced.metal = 0.5f;
            EXPECT_EQ(data.get_income_rate_sources(asset_type::metal, false).get_total(), -3.5f);
            data.transmuted_assets_consumed = {};
            data.transmuted_assets_produced = {};

            // An asteroid yields only through a living, finished extractor of the owner.
            unit* const asteroid = scene.world.create_unit("test_asteroid", scene.well, nullptr, {900.0, 0.0, 0.0});
            data.asteroids = {asteroid};
            asteroid->get_asteroid_data()->planet_owner = scene.planet;
            EXPECT_EQ(data.get_asteroid_extraction_rate(*asteroid), 2.f);
            data.tracks[static_cast<std::size_t>(planet_track_type::mining)].current_level = planet_track_level{1};
            EXPECT_EQ(data.get_income_rate_sources(asset_type::metal, false).asteroid_extraction, 0.f);
            scene.owner->options.set_enabled(player_option::instant_build, false);
            data.try_build_structure_on_asteroid(scene.world.sim, *scene.owner,
                                                 scene.world.get_unit_definition("test_built_extractor"), false, {});
            scene.world.commit();
            unit* const extractor = data.structures.back();
            EXPECT_EQ(data.get_income_rate_sources(asset_type::metal, false).asteroid_extraction, 0.f) << "unbuilt";
            scene.owner->options.set_enabled(player_option::instant_build, true);
            data.update_building_structures(scene.world.sim, 1.f);
            EXPECT_EQ(data.get_income_rate_sources(asset_type::metal, false).asteroid_extraction, 2.f);
            extractor->get_health().try_make_dead(scene.world.sim, {});
            EXPECT_EQ(data.get_income_rate_sources(asset_type::metal, false).asteroid_extraction, 0.f) << "dead";

            // An unowned planet yields nothing.
            change_unit_owner_player(scene.world.sim, *scene.planet, nullptr, false, false, false);
            EXPECT_EQ(data.get_income_rate_sources(asset_type::credits, false).get_total(), 0.f);
            EXPECT_EQ(data.get_research_points_sources(false).domains[0].track_points, 0.f);
            EXPECT_EQ(data.get_max_structure_slots(structure_slot_type::civilian, false), 0u);
            EXPECT_EQ(data.get_structure_builder_count(false), 0u);
        }

        TEST(planet_structures_test, research_stations_add_their_points_once_finished_and_each_change_is_told)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            scene.world.listener.clear();
            unit* const station = scene.build("test_research_station", 0.f);
            const std::vector<std::string> changes = scene.world.listener.events_starting_with("planet_changed ");
            ASSERT_FALSE(changes.empty());
            EXPECT_EQ(changes, std::vector<std::string>(changes.size(), "planet_changed " + scene.planet->to_string()));
            // Unfinished: only the future counts it.
            EXPECT_EQ(data.get_research_points_sources(false).domains[0].structure_points, 0.f);
            EXPECT_EQ(data.get_research_points_sources(true).domains[0].structure_points, 3.f);
            EXPECT_EQ(data.get_research_points_sources(true).domains[1].structure_points, 1.f);
            scene.owner->options.set_enabled(player_option::instant_build, true);
            data.update_building_structures(scene.world.sim, 1.f);
            EXPECT_EQ(data.get_research_points_sources(false).domains[0].structure_points, 3.f);
            // Another player's station counts for nobody here.
            change_unit_owner_player(scene.world.sim, *station, scene.other, false, false, false);
            EXPECT_EQ(data.get_research_points_sources(false).domains[0].structure_points, 0.f);
            EXPECT_EQ(data.get_research_points_sources(true).domains[1].structure_points, 0.f);
        }

        TEST(planet_structures_test, maxima_follow_levels_and_component_slots_stop_at_six)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            EXPECT_EQ(data.get_structure_builder_count(false), 1u);
            EXPECT_EQ(data.get_max_planet_component_slots(false), 0u);
            data.track_upgrades.push_back({planet_track_type::logistics, {}, 1.f, 0.f});
            EXPECT_EQ(data.get_structure_builder_count(true), 2u);
            EXPECT_EQ(data.get_max_planet_component_slots(true), 4u);
            EXPECT_EQ(data.get_max_structure_slots(structure_slot_type::civilian, true), 2u);
            EXPECT_TRUE(data.is_slot_track_at_max_level(structure_slot_type::civilian));
            EXPECT_FALSE(data.is_slot_track_at_max_level(structure_slot_type::military));
            // Logistics level 1 needs no research: its 2 slots are in reach;
            // it is the first level with more than 0 (or 3) component slots.
            EXPECT_EQ(data.get_reachable_max_structure_slots(structure_slot_type::civilian), 2u);
            using level_answer = std::optional<planet_track_level>;
            EXPECT_EQ(data.get_logistics_level_for_planet_component_slots(0), level_answer{planet_track_level{1}});
            EXPECT_EQ(data.get_logistics_level_for_planet_component_slots(3), level_answer{planet_track_level{1}});
            EXPECT_EQ(data.get_logistics_level_for_planet_component_slots(4), level_answer{});
            const std::size_t components = static_cast<std::size_t>(planet_modifier_type::max_planet_component_slots);
            data.buff_modifier_values[components] = {0.f, 1.f};
            EXPECT_EQ(data.get_max_planet_component_slots(true), 6u);
            EXPECT_EQ(data.get_max_possible_planet_component_slots(), 6u);
            EXPECT_EQ(data.get_logistics_level_for_planet_component_slots(5), level_answer{planet_track_level{1}});
            EXPECT_EQ(data.get_logistics_level_for_planet_component_slots(6), level_answer{});
            // Counts round down: 1 slot x 1.5.
            const std::size_t civilian = static_cast<std::size_t>(planet_modifier_type::max_civilian_structure_slots);
            data.buff_modifier_values[civilian] = {0.f, 0.5f};
            EXPECT_EQ(data.get_max_structure_slots(structure_slot_type::civilian, false), 1u);
            EXPECT_EQ(data.get_reachable_max_structure_slots(structure_slot_type::civilian), 3u);
            change_unit_owner_player(scene.world.sim, *scene.planet, nullptr, false, false, false);
            EXPECT_EQ(data.get_reachable_max_structure_slots(structure_slot_type::civilian), 0u);
            EXPECT_EQ(data.get_logistics_level_for_planet_component_slots(0), level_answer{});
        }

        TEST(planet_structures_test, a_snapshot_holds_the_maxima_of_the_owners_tracks)
        {
            structures_scene scene;
            planet_snapshot snapshot;
            snapshot.update(scene.world.sim, *scene.planet);
            // Development max levels 1 + 1 + 0 + 1 + 4; surveying counts the type's levels.
            EXPECT_EQ(snapshot.max_planet_level, planet_level{7});
            EXPECT_EQ(snapshot.max_track_levels[static_cast<std::size_t>(planet_track_type::research)],
                      planet_track_level{4});
            EXPECT_EQ(snapshot.max_track_levels[static_cast<std::size_t>(planet_track_type::surveying)],
                      planet_track_level{3});
            EXPECT_EQ(snapshot.max_structure_slots, (std::array<i32, 2>{1, 0}));
            EXPECT_EQ(snapshot.max_item_count, 0u);
            EXPECT_EQ(snapshot.max_health_points, 100.f);
            EXPECT_EQ(snapshot.max_shield_points, 40.f);
            change_unit_owner_player(scene.world.sim, *scene.planet, nullptr, false, false, false);
            snapshot.update(scene.world.sim, *scene.planet);
            EXPECT_EQ(snapshot.max_planet_level, planet_level{0});
            EXPECT_EQ(snapshot.max_health_points, 0.f);
            EXPECT_EQ(snapshot.max_structure_slots, (std::array<i32, 2>{0, 0}));
        }

        TEST(planet_structures_test, an_owner_change_kills_what_is_unbuilt_and_empties_the_lists)
        {
            structures_scene scene;
            planet_data& data = scene.data();
            scene.owner->options.set_enabled(player_option::ignore_structure_slots, true);
            scene.owner->options.set_enabled(player_option::instant_build, true);
            unit* const finished = scene.build("test_built_structure", 0.f);
            data.update_building_structures(scene.world.sim, 1.f);
            scene.owner->options.set_enabled(player_option::instant_build, false);
            unit* const unbuilt = scene.build("test_built_structure", 2.f);
            EXPECT_EQ(data.used_structure_slots[0], 2u);

            change_unit_owner_player(scene.world.sim, *scene.planet, nullptr, false, false, false);
            EXPECT_TRUE(unbuilt->get_health().is_dead());
            EXPECT_FALSE(finished->get_health().is_dead());
            EXPECT_EQ(data.used_structure_slots[0], 0u);
            EXPECT_TRUE(data.usable_structure_stacks[0].empty());
            // Releasing a structure takes it off the list.
            scene.world.sim.get_units().stage_release_unit(*unbuilt);
            scene.world.commit();
            EXPECT_EQ(data.structures, std::vector<unit*>{finished});
        }

        TEST(planet_structures_test, the_move_command_refuses_a_structure_of_another_player)
        {
            structures_scene scene;
            scene.owner->options.set_enabled(player_option::ignore_structure_slots, true);
            unit* const first = scene.build("test_built_structure", 0.f);
            unit* const second = scene.build("test_built_structure", 2.f);
            move_build_structure_command move;
            move.structure_id = second->get_id();
            move.to_index = 0;
            move.execute(scene.world.sim, scene.other->get_player_index());
            EXPECT_EQ(scene.data().structures, (std::vector<unit*>{first, second}));
            move.to_index = std::numeric_limits<u64>::max();
            move.execute(scene.world.sim, scene.owner->get_player_index());
            EXPECT_EQ(scene.data().structures, (std::vector<unit*>{first, second}));
            move.to_index = 0;
            move.execute(scene.world.sim, scene.owner->get_player_index());
            EXPECT_EQ(scene.data().structures, (std::vector<unit*>{second, first}));
        }

        TEST(planet_structures_test, a_planet_factory_works_through_its_factory_structures_and_passes_its_rally_point)
        {
            test_world world;
            player* const owner = world.add_player(0, "test_player_planets");
            gravity_well_params params;
            params.move_area_circles = {circle{{0.f, 0.f}, 4000.f}};
            params.primary_fixture_radius = 400.f;
            unit* const well = world.place_gravity_well({}, "test_gravity_well", params);
            unit* const planet = world.place_planet(well, {});
            change_unit_owner_player(world.sim, *planet, owner, false, false, false);
            planet_data& data = *planet->get_planet_data();
            unit_factory& factory = *planet->get_unit_factory();
            data.handle_structures_changed(world.sim);
            EXPECT_FALSE(factory.is_functional_now());

            unit* const rally_point = world.create_unit("test_rally_point", well, owner);
            factory.set_own_rally_point(world.sim, rally_point);
            const unit_definition& definition = world.get_unit_definition("test_structure_factory");
            unit* const structure = data.create_structure(world.sim, definition, double3{700.0, 0.0, 0.0}, nullptr, {});
            world.commit();
            ASSERT_NE(structure, nullptr);
            // Unbuilt, it already counts for the future: the planet may queue.
            EXPECT_TRUE(factory.is_functional_now());
            EXPECT_EQ(structure->get_unit_factory()->get_rally_point(), rally_point);

            const f32 built_before = owner->statistics.accumulated_statistic_values[static_cast<std::size_t>(
                player_statistic_type::factory_structures_built)];
            owner->options.set_enabled(player_option::instant_build, true);
            data.update_building_structures(world.sim, 1.f);
            EXPECT_EQ(owner->statistics.accumulated_statistic_values[static_cast<std::size_t>(
                          player_statistic_type::factory_structures_built)],
                      built_before + 1.f);
        }

        TEST(planet_structures_test, builder_ships_spawn_to_the_builder_count_and_take_the_nearest_structure)
        {
            velk::testing::owned_planet_scene scene("test_player_builder_ships");
            planet_data& data = scene.data();
            test_world& world = scene.world;
            const u32 start = world.sim.get_current_tick().value();
            data.spawn_structure_builder_ships(world.sim);
            world.commit();
            ASSERT_EQ(data.structure_builder_ships.size(), 1u);
            unit* const first = data.structure_builder_ships[0];
            EXPECT_EQ(first->get_owner_player(), scene.owner);
            // A build time of 2 s waits 200 ticks, not 201.
            EXPECT_EQ(data.next_structure_builder_ship_spawn_tick, simulation_tick(start + 200));
            data.spawn_structure_builder_ships(world.sim);
            EXPECT_EQ(data.structure_builder_ships.size(), 1u);
            // instant_build spawns at once, up to the builder count of 2.
            scene.owner->options.set_enabled(player_option::instant_build, true);
            data.spawn_structure_builder_ships(world.sim);
            data.spawn_structure_builder_ships(world.sim);
            world.commit();
            ASSERT_EQ(data.structure_builder_ships.size(), 2u);
            scene.owner->options.set_enabled(player_option::instant_build, false);
            unit* const second = data.structure_builder_ships[1];

            // Nothing to build: nobody is sent.
            data.assign_structure_builder_ships(world.sim, false);
            EXPECT_TRUE(first->get_orders().get_orders().empty());

            const unit_definition& plain = world.get_unit_definition("test_built_structure");
            const double3 near_second = second->get_position();
            unit* const structure = data.create_structure(world.sim, plain, near_second, nullptr, {});
            world.commit();
            // Without the build ability the ship is reported and left.
            {
                handler_recorder recorder;
                data.assign_structure_builder_ships(world.sim, false);
                EXPECT_EQ(recorder.alert_texts().size(), 1u);
            }
            EXPECT_TRUE(second->get_orders().get_orders().empty());

            for (unit* ship : {first, second})
            {
                ship->get_abilities().get_abilities().push_back(
                    world.sim.get_abilities().create_ability(*ship->get_definition()->build_structure_ability.get()));
            }
            data.assign_structure_builder_ships(world.sim, false);
            EXPECT_TRUE(first->get_orders().get_orders().empty());
            ASSERT_EQ(second->get_orders().get_orders().size(), 1u);
            const unit_order& order = second->get_orders().get_orders().front();
            EXPECT_EQ(order.type, unit_order_type::use_ability);
            EXPECT_EQ(order.source_type, unit_order_source_type::planet_build_structure);
            EXPECT_EQ(order.destination.unit_id, structure->get_id());
            EXPECT_EQ(order.ability_id, second->get_abilities().get_abilities().front()->get_id());

            // A ship under a player's order keeps it; its structure is not
            // handed to another ship.
            unit_order command;
            command.type = unit_order_type::use_ability;
            command.source_type = unit_order_source_type::command;
            command.destination.unit_id = structure->get_id();
            second->get_orders().clear_orders();
            second->get_orders().add_order(command, add_unit_order_location::back);
            data.assign_structure_builder_ships(world.sim, false);
            EXPECT_EQ(second->get_orders().get_orders().front(), command);
            EXPECT_TRUE(first->get_orders().get_orders().empty());
        }
    } // namespace
} // namespace velk
