#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/planets/can_colonize_planet_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;

        struct colonize_fixture
        {
            test_world world;
            unit* well = world.place_gravity_well({});
            unit* planet = world.place_planet(well, {});
            player* colonist = world.add_player(1, "test_player_colonist");
            player* other = world.add_player(2, "test_player_planets");

            colonize_fixture() { colonist->research.completed_research_subjects.push_back("research_subject_default"); }

            void give_planet_to(player* owner)
            {
                change_unit_owner_player(world.sim, *planet, owner, false, true, true);
            }
        };

        simulation_query_status_type status_of(const can_colonize_planet_query& query)
        {
            return query.get_status().get_type();
        }

        TEST(planet_colonization_test, the_first_failing_check_answers)
        {
            colonize_fixture fixture;
            const research_prerequisites unmet{{{"research_subject_default"}}};
            struct status_case
            {
                bool is_planet;
                bool is_detected;
                bool is_owned;
                bool allow_owned;
                bool can_ever;
                bool research_met;
                bool permission;
                simulation_query_status_type expected;
            };
            using type = simulation_query_status_type;
            const std::vector<status_case> cases = {
                {false, false, true, false, false, false, false, type::target_is_not_a_planet},
                {true, false, true, false, false, false, false, type::target_is_not_detected},
                {true, true, true, false, false, false, false, type::target_already_colonized},
                {true, true, true, true, false, false, false, type::target_can_never_be_colonized},
                {true, true, false, false, true, false, false, type::research_prerequisites_not_met},
                {true, true, false, false, true, true, false, type::colonization_is_disabled},
                {true, true, true, true, true, true, true, type::ok},
            };
            unit* const ship = fixture.world.create_unit("test_ship", fixture.well);
            for (std::size_t i = 0; i < cases.size(); ++i)
            {
                const status_case& each = cases[i];
                can_colonize_planet_query query(*fixture.planet, fixture.world.sim, *fixture.colonist, false, false,
                                                false);
                query.planet = each.is_planet ? fixture.planet : ship;
                query.is_detected = each.is_detected;
                query.known_owner = each.is_owned ? fixture.other : nullptr;
                query.allow_owned = each.allow_owned;
                query.can_ever_be_colonized = each.can_ever;
                query.research_prerequisites.prerequisites = &unmet;
                query.research_prerequisites.met_now = each.research_met;
                query.can_be_colonized_permission = each.permission;
                EXPECT_EQ(status_of(query), each.expected) << "case " << i;
            }
        }

        TEST(planet_colonization_test, knowledge_hides_an_owner_the_player_never_saw)
        {
            colonize_fixture fixture;
            fixture.give_planet_to(fixture.other);
            planet_player_data& record =
                *fixture.planet->get_planet_data()->get_player_data_for_write(fixture.colonist->get_player_index());
            record = planet_player_data{};

            const can_colonize_planet_query with_knowledge(*fixture.planet, fixture.world.sim, *fixture.colonist, true,
                                                           false, true);
            EXPECT_EQ(status_of(with_knowledge), simulation_query_status_type::target_is_not_detected);

            // Seen unowned: the player believes it free although it is not.
            record.last_detected_tick = simulation_tick(0);
            const can_colonize_planet_query stale(*fixture.planet, fixture.world.sim, *fixture.colonist, true, false,
                                                  true);
            EXPECT_EQ(stale.known_owner, nullptr);
            EXPECT_EQ(status_of(stale), simulation_query_status_type::ok);

            planet_data& data = *fixture.planet->get_planet_data();
            const can_colonize_planet_query refused =
                data.try_colonize(fixture.world.sim, *fixture.colonist, true, false, true, true);
            EXPECT_EQ(status_of(refused), simulation_query_status_type::target_already_colonized);
            EXPECT_EQ(fixture.planet->get_owner_player(), fixture.other);

            const can_colonize_planet_query taken =
                data.try_colonize(fixture.world.sim, *fixture.colonist, true, true, true, true);
            EXPECT_EQ(status_of(taken), simulation_query_status_type::ok);
            EXPECT_EQ(fixture.planet->get_owner_player(), fixture.colonist);
        }

        TEST(planet_colonization_test, the_rules_follow_the_player_definition_and_its_research)
        {
            colonize_fixture fixture;
            const auto status_for = [&fixture](const player& who, bool check_rules) {
                return status_of(
                    can_colonize_planet_query(*fixture.planet, fixture.world.sim, who, check_rules, false, false));
            };
            EXPECT_EQ(status_for(*fixture.colonist, true), simulation_query_status_type::ok);
            EXPECT_EQ(status_for(*fixture.other, true), simulation_query_status_type::ok);

            // A definition without the planet's type never colonizes it,
            // unless the rules are not checked.
            player* const stranger = fixture.world.add_player(3, "test_player");
            EXPECT_EQ(status_for(*stranger, true), simulation_query_status_type::target_can_never_be_colonized);
            EXPECT_EQ(status_for(*stranger, false), simulation_query_status_type::ok);

            fixture.colonist->research.completed_research_subjects.clear();
            EXPECT_EQ(status_for(*fixture.colonist, true),
                      simulation_query_status_type::research_prerequisites_not_met);

            // NPCs go by their own list, and research never holds them back.
            player* const npc = fixture.world.add_npc_player(10, "test_npc_colonist");
            player* const npc_without_list = fixture.world.add_npc_player(11, "test_player");
            EXPECT_EQ(status_for(*npc, true), simulation_query_status_type::ok);
            EXPECT_EQ(status_for(*npc_without_list, true), simulation_query_status_type::target_can_never_be_colonized);

            fixture.planet->get_permissions().set_has_permission(unit_permission_type_can_be_colonized, false);
            EXPECT_EQ(status_for(*npc, true), simulation_query_status_type::colonization_is_disabled);
        }

        TEST(planet_colonization_test, colonizing_starts_health_and_shields_from_the_new_owners_level_zero)
        {
            for (const bool full_health : {true, false})
            {
                colonize_fixture fixture;
                planet_data& data = *fixture.planet->get_planet_data();
                // Levels of an earlier owner are gone before the maxima are read.
                fixture.give_planet_to(fixture.other);
                data.tracks[0].current_level = planet_track_level{1};
                fixture.give_planet_to(nullptr);

                buff_trigger_recorder triggers;
                const can_colonize_planet_query query =
                    data.try_colonize(fixture.world.sim, *fixture.colonist, true, false, full_health, false);
                ASSERT_TRUE(query.is_ok());
                EXPECT_EQ(fixture.planet->get_owner_player(), fixture.colonist);
                EXPECT_EQ(data.tracks[0].current_level, planet_track_level{0});
                // Level 0: defense 100 health and 40 shields, logistics 20 health.
                EXPECT_EQ(data.current_health_points, full_health ? 120.f : 60.f);
                EXPECT_EQ(data.current_shield_points, full_health ? 40.f : 10.f);
                const std::string colonized = "on_current_spawner_planet_colonized " + fixture.planet->to_string();
                EXPECT_EQ(std::count(triggers.runs.begin(), triggers.runs.end(), colonized), 1);
            }
        }
    } // namespace
} // namespace velk
