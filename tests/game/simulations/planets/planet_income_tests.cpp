#include "engine/utility/fletcher32.h"
#include "game/simulations/planets/can_build_structure_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_income_sources.h"
#include "game/simulations/players/culture/player_culture.h"
#include "game/simulations/players/culture/player_culture_definition.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/players/research/player_research.h"
#include "game/simulations/players/territory/player_home_planet.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "tests/game/simulations/planets/owned_planet_scene.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        struct planet_income_scene : velk::testing::owned_planet_scene
        {
            planet_income_scene() : owned_planet_scene("test_player_planets") {}
        };

        TEST(planet_income_test, the_home_planet_adds_its_level_income_and_modifiers_only_at_home)
        {
            planet_income_scene scene;
            planet_data& data = scene.data();
            const auto health = planet_modifier_type::max_health_points;
            EXPECT_FALSE(data.is_home_planet());
            EXPECT_EQ(data.get_income_rate_sources(asset_type::credits, false).home_planet_income, 0.f);
            EXPECT_FALSE(data.get_modifier_value_sources(health, false).home_planet.has_value());
            EXPECT_EQ(data.compute_max_health_points(false), 100.f);

            scene.owner->home_planet.set_home_planet(scene.planet);
            EXPECT_TRUE(data.is_home_planet());
            const planet_income_rate_sources credits = data.get_income_rate_sources(asset_type::credits, false);
            EXPECT_EQ(credits.home_planet_income, 5.f);
            EXPECT_EQ(credits.get_total(), 9.f);
            EXPECT_EQ(data.get_income_rate_sources(asset_type::metal, false).home_planet_income, 0.f);
            EXPECT_EQ(data.get_income_rate_sources(asset_type::crystal, false).home_planet_income, 1.5f);
            const planet_modifier_value_sources sources = data.get_modifier_value_sources(health, false);
            ASSERT_TRUE(sources.home_planet.has_value());
            EXPECT_EQ(sources.home_planet->additive, 10.f);
            EXPECT_EQ(data.compute_max_health_points(false), 110.f);
            // Every other type still has the home planet's share, at zero.
            const planet_modifier_value_sources shields =
                data.get_modifier_value_sources(planet_modifier_type::max_shield_points, false);
            ASSERT_TRUE(shields.home_planet.has_value());
            EXPECT_EQ(shields.home_planet->additive, 0.f);

            planet_snapshot snapshot;
            snapshot.update(scene.world.sim, *scene.planet);
            EXPECT_TRUE(snapshot.is_home_planet);
            EXPECT_FALSE(snapshot.has_known_artifact);

            // The planet leaves its owner: it is nobody's home any more.
            change_unit_owner_player(scene.world.sim, *scene.planet, scene.other, false, false, false);
            EXPECT_FALSE(data.is_home_planet());
            EXPECT_EQ(data.get_income_rate_sources(asset_type::credits, false).home_planet_income, 0.f);
            snapshot.update(scene.world.sim, *scene.planet);
            EXPECT_FALSE(snapshot.is_home_planet);
        }

        TEST(planet_income_test, culture_comes_from_track_providers_met_and_finished_culture_structures)
        {
            planet_income_scene scene;
            planet_data& data = scene.data();
            // Commerce level 0 gives 2; mining needs level 1; the 100 needs research.
            planet_culture_rate_sources sources = data.get_culture_rate_sources();
            EXPECT_EQ(sources.track_culture_rate, 2.f);
            EXPECT_EQ(sources.culture_provider_rate, 0.f);
            EXPECT_EQ(sources.modifier_sources.type, planet_modifier_type::culture_rate);
            data.tracks[static_cast<std::size_t>(planet_track_type::mining)].current_level = planet_track_level{1};
            EXPECT_EQ(data.get_culture_rate_sources().track_culture_rate, 7.f);
            scene.owner->research.completed_research_subjects.push_back("research_subject_default");
            EXPECT_EQ(data.get_culture_rate_sources().track_culture_rate, 107.f);

            // A culture structure counts once finished.
            const unit_definition& station = scene.world.get_unit_definition("test_research_station");
            data.create_structure(scene.world.sim, station, double3{600.0, 0.0, 0.0}, nullptr, {});
            scene.world.commit();
            EXPECT_EQ(data.get_culture_rate_sources().culture_provider_rate, 0.f);
            scene.owner->options.set_enabled(player_option::instant_build, true);
            data.update_building_structures(scene.world.sim, 1.f);
            EXPECT_EQ(data.get_culture_rate_sources().culture_provider_rate, 3.f);

            change_unit_owner_player(scene.world.sim, *scene.planet, nullptr, false, false, false);
            sources = data.get_culture_rate_sources();
            EXPECT_EQ(sources.track_culture_rate, 0.f);
            EXPECT_EQ(sources.culture_provider_rate, 0.f);
        }

        TEST(planet_income_test, a_faction_planet_has_the_faction_level_and_one_definition_per_track)
        {
            velk::testing::test_world world;
            player* const owner = world.add_player(0, "test_player_planets");
            player* const npc = world.add_npc_player(10, "test_npc_colonist");
            unit* const well = world.place_gravity_well({});
            unit* const planet = world.place_planet(well, {});
            planet_data& data = *planet->get_planet_data();
            change_unit_owner_player(world.sim, *planet, npc, false, false, false);
            EXPECT_EQ(data.get_current_level(), planet_level{3});
            EXPECT_EQ(data.current_level, planet_level{0});
            const auto commerce = static_cast<std::size_t>(planet_track_type::commerce);
            for (const i32 level : {0, 4})
            {
                data.tracks[commerce].current_level = planet_track_level{level};
                EXPECT_EQ(data.get_track_income_rate(asset_type::credits, false).base, 7.f) << level;
                EXPECT_EQ(data.get_track_income_rate(asset_type::credits, true).base, 7.f) << level;
            }
            EXPECT_EQ(data.compute_max_health_points(false), 30.f);
            EXPECT_EQ(data.get_owner_level_definition(planet_track_type::surveying, false), nullptr);

            // Back with a playable owner, the planet's own level and tracks count.
            change_unit_owner_player(world.sim, *planet, owner, false, false, false);
            EXPECT_EQ(data.get_current_level(), planet_level{0});
            EXPECT_EQ(data.get_track_income_rate(asset_type::credits, false).base, 4.f);
        }

        TEST(planet_income_test, the_new_definition_records_sum_their_checksums)
        {
            player_home_planet_level_definition level;
            level.income_rates.credits = 5.f;
            const auto health = static_cast<std::size_t>(planet_modifier_type::max_health_points);
            level.modifier_values[health] = {10.f, 0.5f};
            // F(0) is all bits set: a zero term counts -1. The credits, then
            // metal and crystal at 2 and 3; each zero pair F(0) + 2 F(0) at its
            // position, the health pair at position 15.
            const u32 zero = fletcher32_of(0.f);
            const u32 pairs =
                3u * zero * (44u * 45u / 2u - 15u) + (fletcher32_of(10.f) + 2u * fletcher32_of(0.5f)) * 15u;
            EXPECT_EQ(make_checksum_player_home_planet_level_definition(level),
                      fletcher32_of(5.f) + 2u * zero + 3u * zero + pairs);

            player_home_planet_definition home;
            const u32 without_levels = make_checksum_player_home_planet_definition(home);
            home.levels = {level, level};
            EXPECT_EQ(make_checksum_player_home_planet_definition(home),
                      without_levels + 3u * make_checksum_player_home_planet_level_definition(level));

            player_planet_track_level_culture_provider provider;
            provider.track_type = planet_track_type::mining;
            provider.minimum_level = 1;
            provider.rate = 5.f;
            EXPECT_EQ(make_checksum(provider), 3u + 1u + fletcher32_of(5.f) + fletcher32_of(0.f));

            // A faction states no level: the unset value enters the sum.
            npc_definition npc;
            const u32 unset = make_checksum_npc_definition(npc);
            planet_track_level_definition& commerce =
                npc.simple_planet_tracks[static_cast<std::size_t>(planet_track_type::commerce)];
            const u32 empty_track = make_checksum(commerce);
            npc.simple_planet_level = 3;
            commerce.credits_income_rate = 7.f;
            EXPECT_EQ(make_checksum_npc_definition(npc),
                      unset - 2147483647u + 3u - empty_track + make_checksum(commerce));
        }

        TEST(planet_income_test, trade_ports_reach_the_capacity_levels_and_unity_providers_stop_at_the_limit)
        {
            planet_income_scene scene;
            planet_data& data = scene.data();
            // No port, no capacity; one port the first level, more than the
            // levels the last; the unbuilt ones count in the future only.
            EXPECT_EQ(data.get_trade_capacity_level(true), std::nullopt);
            data.building_trade_port_count = 1;
            EXPECT_EQ(data.get_trade_capacity(false), std::nullopt);
            EXPECT_EQ(data.get_trade_capacity_level(true), 0u);
            EXPECT_EQ(data.get_trade_capacity(true), (trade_points{10, {1, 2, 3}}));
            data.building_trade_port_count = 5;
            EXPECT_EQ(data.get_trade_capacity_level(true), 1u);
            EXPECT_EQ(data.get_trade_capacity(true), (trade_points{20, {4, 5, 6}}));

            // A port may be built while the ports are fewer than the levels;
            // a unity provider while the providers are fewer than the limit.
            const unit_definition& port = scene.world.get_unit_definition("test_structure_trade_port");
            const unit_definition& unity = scene.world.get_unit_definition("test_unity_structure");
            data.building_trade_port_count = 1;
            EXPECT_TRUE(data.make_can_build_structure_query(*scene.owner, port, false).has_trade_capacity);
            data.building_trade_port_count = 2;
            const can_build_structure_query full_ports = data.make_can_build_structure_query(*scene.owner, port, false);
            EXPECT_FALSE(full_ports.has_trade_capacity);
            EXPECT_EQ(full_ports.get_status().get_type(),
                      simulation_query_status_type::structure_requires_planet_trade_capacity);
            data.building_trade_port_count = 0;
            EXPECT_TRUE(data.make_can_build_structure_query(*scene.owner, unity, false).has_unity_provider_capacity);
            data.building_unity_provider_count = 1;
            const can_build_structure_query full_unity =
                data.make_can_build_structure_query(*scene.owner, unity, false);
            EXPECT_FALSE(full_unity.has_unity_provider_capacity);
            EXPECT_EQ(full_unity.get_status().get_type(),
                      simulation_query_status_type::structure_requires_unity_provider_capacity);
            data.building_unity_provider_count = 0;

            // A faction's planet has the faction's capacity, ports or not.
            player* const npc = scene.world.add_npc_player(10, "test_npc_colonist");
            change_unit_owner_player(scene.world.sim, *scene.planet, npc, false, false, false);
            EXPECT_EQ(data.get_trade_capacity_level(false), 0u);
            EXPECT_EQ(data.get_trade_capacity(false), (trade_points{5, {0, 0, 1}}));
            EXPECT_TRUE(data.make_can_build_structure_query(*npc, port, false).has_trade_capacity);
        }

        TEST(planet_income_test, the_dominant_culture_gives_its_friendly_or_enemy_planet_modifiers_by_its_research)
        {
            planet_income_scene scene;
            planet_data& data = scene.data();
            const auto health = static_cast<std::size_t>(planet_modifier_type::max_health_points);
            const auto culture_pair = [&data, health] {
                const modifier_values pair = data.culture_modifier_values[health];
                return std::pair{pair.additive, pair.scalar};
            };
            data.update_culture_modifier_values(scene.world.sim);
            EXPECT_EQ(culture_pair(), (std::pair{0.f, 0.f}));

            // The owner's own culture: the last value its research meets.
            scene.well->get_gravity_well_data()->culture_data.dominant_player_index = scene.owner->get_player_index();
            data.update_culture_modifier_values(scene.world.sim);
            EXPECT_EQ(culture_pair(), (std::pair{3.f, 0.f}));
            scene.owner->research.completed_research_subjects.push_back("research_subject_default");
            data.update_culture_modifier_values(scene.world.sim);
            EXPECT_EQ(culture_pair(), (std::pair{7.f, 0.f}));
            EXPECT_EQ(
                data.get_modifier_value_sources(planet_modifier_type::max_health_points, false).get_total().additive,
                7.f);

            // Another owner without synergy takes the enemy modifiers, at
            // the owner change.
            change_unit_owner_player(scene.world.sim, *scene.planet, scene.other, false, false, false);
            EXPECT_EQ(culture_pair(), (std::pair{0.f, -1.f}));
            // A dominant player without the research gives nothing.
            scene.owner->research.completed_research_subjects.clear();
            data.update_culture_modifier_values(scene.world.sim);
            EXPECT_EQ(culture_pair(), (std::pair{0.f, 0.f}));
            // A synergy alliance makes the owner a friend at once.
            make_player_alliance(scene.world.sim, *scene.owner, *scene.other, player_alliance_type::synergy);
            EXPECT_EQ(culture_pair(), (std::pair{3.f, 0.f}));
        }

        TEST(planet_income_test, a_change_of_the_wells_dominant_culture_rebuilds_its_planets_culture_modifiers)
        {
            planet_income_scene scene;
            planet_data& data = scene.data();
            const auto health = static_cast<std::size_t>(planet_modifier_type::max_health_points);
            gravity_well_culture_data& culture = scene.well->get_gravity_well_data()->culture_data;
            culture.dominant_player_index = scene.owner->get_player_index();
            culture.is_dominant_player_established = true;
            player_culture::on_gravity_well_dominant_culture_changed(scene.world.sim, *scene.well);
            EXPECT_EQ(data.culture_modifier_values[health].additive, 3.f);
            EXPECT_EQ(scene.owner->culture.dominant_culture_gravity_wells, std::vector<unit*>{scene.well});
            EXPECT_EQ(scene.owner->culture.dominant_culture_planets, std::vector<unit*>{scene.planet});

            // Lost: the planet's modifiers go at once.
            culture.dominant_player_index = player_index{};
            culture.is_dominant_player_established = false;
            player_culture::on_gravity_well_dominant_culture_changed(scene.world.sim, *scene.well);
            EXPECT_EQ(data.culture_modifier_values[health].additive, 0.f);
        }

        TEST(planet_income_test, the_home_planet_level_is_the_last_one_the_research_meets)
        {
            player_home_planet_definition home;
            home.levels.resize(3);
            home.levels[1].prerequisites = research_prerequisites{{{"research_subject_default"}}};
            home.levels[2].prerequisites = research_prerequisites{{{"research_subject_missing"}}};
            home.levels[1].income_rates.credits = 9.f;
            player_research research;
            player_home_planet record;
            record.update_current_level(home, research);
            EXPECT_EQ(record.get_current_level(), 0u);
            research.completed_research_subjects.push_back("research_subject_default");
            record.update_current_level(home, research);
            EXPECT_EQ(record.get_current_level(), 1u);
            record.update_current_level(player_home_planet_definition{}, research);
            EXPECT_EQ(record.get_current_level(), 0u);
        }

        TEST(planet_income_test, planet_type_trade_and_culture_records_add_their_checksum_terms)
        {
            player_planet_type_definition entry;
            const u32 bare = make_checksum_player_planet_type_definition(entry);
            // The unity count enters as fletcher32 of its eight bytes.
            entry.max_unity_provider_count = 3;
            EXPECT_EQ(make_checksum_player_planet_type_definition(entry),
                      bare - fletcher32_of(u64{0}) + fletcher32_of(u64{3}));
            entry.max_unity_provider_count = 0;
            entry.maintenance_cost_rates = {-1.f, -2.5f};
            entry.trade_capacity_levels = {trade_points{10, {1, 0, 3}}};
            // The trade level: its import points plus its export points
            // weighted 1 to 3, a 0 counting as 1.
            EXPECT_EQ(make_checksum(entry.trade_capacity_levels[0]), 10u + 1u + 2u + 9u);
            EXPECT_EQ(make_checksum_player_planet_type_definition(entry),
                      bare + fletcher32_of(-1.f) + 2u * fletcher32_of(-2.5f) + 22u);

            npc_definition npc;
            const u32 zero_capacity = make_checksum_npc_definition(npc);
            npc.simple_trade_capacity = trade_points{5, {0, 0, 1}};
            EXPECT_EQ(make_checksum_npc_definition(npc), zero_capacity - 6u + 5u + 1u + 2u + 3u);

            player_culture_planet_modifier modifier;
            modifier.modifier_type = planet_modifier_type::max_health_points;
            modifier.value_behavior = modifier_value_behavior::scalar;
            modifier.values = {player_culture_rate_definition{{}, 2.f}, player_culture_rate_definition{{}, 0.5f}};
            EXPECT_EQ(make_checksum(modifier),
                      static_cast<u32>(planet_modifier_type::max_health_points) + 1u + fletcher32_of(2.f) +
                          make_checksum(research_prerequisites{}) +
                          2u * (fletcher32_of(0.5f) + make_checksum(research_prerequisites{})));
        }

        TEST(planet_income_test, culture_providers_and_planet_modifiers_are_checked)
        {
            player_culture_definition culture;
            player_planet_track_level_culture_provider provider;
            for (const auto& [rate, resistance] :
                 {std::pair{2.f, 0.f}, std::pair{0.f, 0.f}, std::pair{-1.f, 3.f}, std::pair{0.f, 0.5f}})
            {
                provider.rate = rate;
                provider.resistance_rate = resistance;
                culture.planet_track_level_culture_providers.push_back(provider);
            }
            culture.enemy_planet_modifiers.emplace_back();
            velk::testing::validation_error_list errors;
            validate_player_culture_definition(culture, errors);
            EXPECT_EQ(errors.errors, (std::vector<std::string>{
                                         "at least one of 'rate' or 'resistance_rate' must be > 0",
                                         "'rate' must be >= 0",
                                         "'values.size' must be > 0",
                                     }));
        }
    } // namespace
} // namespace velk
