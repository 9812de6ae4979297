#include "engine/utility/fletcher32.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_income_sources.h"
#include "game/simulations/players/culture/player_culture_definition.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "tests/game/simulations/planets/owned_planet_scene.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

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
    } // namespace
} // namespace velk
