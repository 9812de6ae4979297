#include "game/simulations/players/research/player_research.h"

#include "engine/resources/resource_address.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/research/research_subject_research.h"
#include "game/simulations/players/research/research_unlock_index.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/research/research_subject_definition.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "tests/game/simulations/players/player_definition_test_support.h"
#include "tests/game/test_world/state_text.h"
#include "tests/game/test_world/test_world.h"
#include "tests/support/handler_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        // The research part of a player, as its saved state.
        struct player_research_record
        {
            player_research* research = nullptr;
        };

        void serialize(serializer& s, player_research_record& record)
        {
            serialize_player_research(s, *record.research);
        }

        // A player of the research faction, set up: its subjects made and
        // its starting subjects completed.
        struct research_fixture
        {
            research_fixture()
            {
                owner = world.add_player(0, "test_player_research");
                owner->setup(world.sim);
                alerts = recorder.alert_texts();
            }

            research_subject* subject(std::string_view id) const
            {
                for (research_subject* each : owner->research_subjects)
                {
                    if (each->get_definition()->get_id().get_text() == id)
                    {
                        return each;
                    }
                }
                return nullptr;
            }

            void acquire_tiers(research_domain domain, u32 count)
            {
                for (u32 tier = 0; tier < count; ++tier)
                {
                    owner->research.get_domain(domain).tiers[tier].status = player_research_tier_status::acquired;
                }
            }

            // Starts the subject through its query, with assets enough.
            void start(research_subject& started)
            {
                owner->command_state.assets = {1000.f, 1000.f, 1000.f};
                ASSERT_TRUE(start_research(world.sim, *owner, started, false).get_status().is_ok());
            }

            // One research update of 0.1 s.
            void update() { owner->research.update(world.sim, *owner, 0.1f); }

            handler_recorder recorder;
            test_world world;
            player* owner = nullptr;
            std::vector<std::string> alerts;
        };

        TEST(player_research_test, set_up_makes_the_subjects_and_completes_the_starting_ones)
        {
            research_fixture f;
            ASSERT_EQ(f.owner->research_subjects.size(), 3u);
            EXPECT_EQ(f.owner->research_subjects[0]->get_definition()->get_id().get_text(), "research_subject_default");
            EXPECT_EQ(f.owner->research_subjects[1]->get_definition()->get_id().get_text(), "test_research_lab");
            // The first starting subject is not the faction's: alerted, the
            // second still granted.
            ASSERT_EQ(f.alerts.size(), 1u);
            EXPECT_NE(f.alerts[0].find("Failed to find staring_research_subject:test_research_other for "),
                      std::string::npos)
                << f.alerts[0];
            EXPECT_EQ(f.owner->research.completed_research_subjects,
                      std::vector<std::string>{"research_subject_default"});
            EXPECT_TRUE(f.subject("research_subject_default")->is_research_completed());
            EXPECT_EQ(f.subject("research_subject_default")->research_progress, 1.f);
            // One tier state per tier definition, with its requirement.
            const player_research_domain& military = f.owner->research.get_domain(research_domain::military);
            ASSERT_EQ(military.tiers.size(), 3u);
            EXPECT_EQ(military.tiers[1].required_research_points, 5.f);
            EXPECT_EQ(military.tiers[2].acquire_time, 3.f);
            EXPECT_EQ(f.world.listener.events().back(), "research_changed 0 0");
        }

        TEST(player_research_test, a_subject_waits_for_its_tier_and_points_then_completes_with_its_time)
        {
            research_fixture f;
            research_subject& lab = *f.subject("test_research_lab");
            f.owner->options.set_enabled(player_option::infinite_research_points, true);
            f.start(lab);
            EXPECT_TRUE(lab.is_researching());
            EXPECT_EQ(lab.start_price, (asset_values{10.f, 0.f, 2.f}));
            // Tier 1 is not acquired yet: nothing advances.
            f.update();
            EXPECT_EQ(lab.research_progress, 0.f);
            f.acquire_tiers(research_domain::military, 2);
            f.owner->options.set_enabled(player_option::infinite_research_points, false);
            // Tier 1 asks 5 points; the player has none.
            f.update();
            EXPECT_EQ(lab.research_progress, 0.f);
            f.owner->options.set_enabled(player_option::infinite_research_points, true);
            // A research time of 2 s: 0.05 per update, done after 20.
            f.update();
            EXPECT_EQ(lab.research_progress, 0.1f / 2.f);
            for (int i = 0; i < 18; ++i)
            {
                f.update();
            }
            EXPECT_TRUE(lab.is_researching());
            f.update();
            EXPECT_TRUE(lab.is_research_completed());
            EXPECT_EQ(lab.research_progress, 1.f);
            EXPECT_TRUE(f.owner->command_state.research_queues[1].empty());
            EXPECT_EQ(f.owner->research.completed_research_subjects.back(), "test_research_lab");
            EXPECT_TRUE(f.owner->research.researching_research_subjects.empty());
            EXPECT_EQ(f.world.listener.events().back(), "research_changed 0 1");
        }

        TEST(player_research_test, instant_research_and_the_rate_scalar)
        {
            {
                research_fixture f;
                research_subject& lab = *f.subject("test_research_lab");
                f.owner->options.set_enabled(player_option::ignore_research_tiers, true);
                f.owner->options.set_enabled(player_option::infinite_research_points, true);
                f.owner->options.set_enabled(player_option::instant_research, true);
                f.start(lab);
                f.update();
                EXPECT_TRUE(lab.is_research_completed());
            }
            {
                // A game research rate scalar of 2 halves the time.
                research_fixture f;
                simulation_options options = f.world.sim.get_options();
                options.float_options[static_cast<std::size_t>(simulation_float_option::research_rate_scalar)] = 2.f;
                f.world.sim.set_options(options);
                research_subject& lab = *f.subject("test_research_lab");
                f.owner->options.set_enabled(player_option::ignore_research_tiers, true);
                f.owner->options.set_enabled(player_option::infinite_research_points, true);
                f.start(lab);
                f.update();
                EXPECT_EQ(lab.research_progress, 0.1f);
            }
        }

        TEST(player_research_test, only_the_first_subject_that_can_advance_does)
        {
            research_fixture f;
            f.owner->options.set_enabled(player_option::ignore_research_tiers, true);
            f.owner->options.set_enabled(player_option::infinite_research_points, true);
            research_subject& guard = *f.subject("test_alliance_guard_research");
            research_subject& lab = *f.subject("test_research_lab");
            f.start(guard);
            f.start(lab);
            f.update();
            // Different domains advance each.
            EXPECT_EQ(guard.research_progress, 0.1f / 10.f);
            EXPECT_EQ(lab.research_progress, 0.1f / 2.f);
            // Stopping refunds by the fraction once progress was made.
            const asset_values before = f.owner->command_state.assets;
            EXPECT_TRUE(cancel_research(f.world.sim, *f.owner, lab).is_ok());
            EXPECT_FALSE(lab.is_researching());
            EXPECT_EQ(lab.research_progress, 0.f);
            EXPECT_EQ(lab.start_price, asset_values{});
            EXPECT_LE(f.owner->command_state.assets.credits, before.credits + 10.f);
        }

        TEST(player_research_test, the_alliance_guard_and_completions_come_back_from_the_saved_state)
        {
            research_fixture f;
            research_subject& guard = *f.subject("test_alliance_guard_research");
            f.owner->research.complete_research_subject(f.world.sim, *f.owner, guard);
            const player_definition& definition = *f.owner->get_definition();
            ASSERT_NE(
                f.owner->research.get_completed_provides_victory_condition_alliance_guard_research_subject(definition),
                nullptr);
            player_research_record written{&f.owner->research};
            const std::string text = velk::testing::write_state_text(f.world, written);
            player_research loaded;
            player_research_record read{&loaded};
            EXPECT_EQ(velk::testing::read_state_text(f.world, text, read), std::vector<std::string>{});
            EXPECT_EQ(loaded.completed_research_subjects,
                      (std::vector<std::string>{"research_subject_default", "test_alliance_guard_research"}));
            EXPECT_NE(loaded.get_completed_provides_victory_condition_alliance_guard_research_subject(definition),
                      nullptr);
            EXPECT_EQ(make_checksum(loaded), make_checksum(f.owner->research));
            // The completions weigh in the checksum by their order.
            std::swap(loaded.completed_research_subjects[0], loaded.completed_research_subjects[1]);
            EXPECT_NE(make_checksum(loaded), make_checksum(f.owner->research));
            // A new player's research adds nothing.
            EXPECT_EQ(make_checksum(player_research{}), 0u);
        }

        TEST(player_research_test, the_lowest_acquiring_tier_advances_after_the_one_below)
        {
            research_fixture f;
            player_research_domain& civilian = f.owner->research.get_domain(research_domain::civilian);
            civilian.tiers[0].status = player_research_tier_status::acquiring;
            civilian.tiers[1].status = player_research_tier_status::acquiring;
            // Tier 0 takes 1 s: ten updates; tier 1 waits for it and then for
            // its 5 points.
            for (int i = 0; i < 9; ++i)
            {
                f.update();
            }
            EXPECT_EQ(civilian.tiers[0].status, player_research_tier_status::acquiring);
            EXPECT_EQ(civilian.tiers[1].acquiring_percentage, 0.f);
            f.update();
            EXPECT_EQ(civilian.tiers[0].status, player_research_tier_status::acquired);
            EXPECT_EQ(civilian.tiers[0].acquiring_percentage, 1.f);
            f.update();
            EXPECT_EQ(civilian.tiers[1].acquiring_percentage, 0.f);
            f.owner->options.set_enabled(player_option::infinite_research_points, true);
            f.update();
            EXPECT_EQ(civilian.tiers[1].acquiring_percentage, 0.1f / 2.f);
            EXPECT_EQ(civilian.get_highest_acquired_tier(false), 0u);
            EXPECT_EQ(civilian.get_highest_acquired_tier(true), 1u);
            // A tier whose acquire time is 0 grows by the elapsed seconds.
            civilian.tiers[2].acquire_time = 0.f;
            EXPECT_FALSE(civilian.update_acquiring_tier(0.1f, true, false).has_value());
        }

        TEST(player_research_test, research_points_come_from_the_planets_and_floor)
        {
            research_fixture f;
            player_research_domain& civilian = f.owner->research.get_domain(research_domain::civilian);
            civilian.research_points = 12.9f;
            EXPECT_EQ(f.owner->research.get_domain_research_points(research_domain::civilian, false), 12);
            civilian.future_research_points = -0.5f;
            EXPECT_EQ(f.owner->research.get_domain_research_points(research_domain::civilian, true), -1);
            // No planets: the update finds none.
            f.update();
            EXPECT_EQ(civilian.research_points, 0.f);
        }

        TEST(player_research_test, subject_state_round_trips_and_refuses_bad_data)
        {
            research_fixture f;
            research_subject& lab = *f.subject("test_research_lab");
            lab.status = research_subject_status::researching;
            lab.research_progress = 0.25f;
            lab.start_price = {10.f, 0.f, 2.f};
            json_string_writer writer;
            lab.serialize(writer.get_serializer());
            const std::string text = writer.get_string();
            const research_subject_definition& definition = *lab.get_definition();
            research_subject read(definition);
            {
                json_string_reader reader(text, true);
                read.serialize(reader.get_serializer());
                EXPECT_EQ(reader.get_reader().get_error_count(), 0u) << text;
            }
            EXPECT_EQ(read.status, research_subject_status::researching);
            EXPECT_EQ(read.research_progress, 0.25f);
            u32 expected = 0;
            u32 actual = 0;
            lab.make_checksum(expected, nullptr);
            read.make_checksum(actual, nullptr);
            EXPECT_EQ(actual, expected);
            // status 1 + the price's checksum + F(0.25).
            EXPECT_EQ(expected, 1u + make_checksum_asset_values(lab.start_price) + fletcher32_of(0.25f));
            for (const char* bad : {R"({"status": 3})", R"({"research_progress": 1e999})"})
            {
                json_string_reader reader(bad, true);
                reader.get_reader().set_log_errors_only(true);
                research_subject refused(definition);
                refused.serialize(reader.get_serializer());
                EXPECT_GT(reader.get_reader().get_error_count(), 0u) << bad;
                EXPECT_EQ(refused.status, research_subject_status::none) << bad;
            }
        }

        TEST(player_research_test, research_uniforms_validate_and_checksum)
        {
            research_uniforms uniforms;
            uniforms.max_tier_count = 4;
            uniforms.tier_names = {"a", "b", "c"};
            const game_uniforms game;
            uniforms_validation_params params(game);
            uniforms.validate(params);
            EXPECT_EQ(params.get_errors(),
                      (std::vector<std::string>{"'per_tier_column_count' must be > 0", "'tier_names.size' must be 4"}));
            uniforms.per_tier_column_count = 2;
            u32 checksum = 0;
            uniforms.make_checksum(checksum);
            EXPECT_EQ(checksum, fletcher32_of(u64{4}) + fletcher32_of(u64{2}));
            EXPECT_EQ(uniforms.get_tier_name(2), "c");
            EXPECT_EQ(uniforms.get_tier_name(3), "");
            const research_uniforms& loaded = test_world_data::get().uniforms().research;
            EXPECT_EQ(loaded.max_tier_count, 3u);
            EXPECT_EQ(loaded.per_tier_column_count, 2u);
        }

        TEST(player_research_test, subject_definitions_validate_in_order)
        {
            test_world world;
            game_uniforms uniforms;
            uniforms.research.max_tier_count = 3;
            uniforms.research.per_tier_column_count = 4;
            struct subject_case
            {
                const char* text;
                std::vector<std::string> errors;
            };
            const subject_case cases[] = {
                {R"({"tier": 2, "field_coord": [9, 0], "research_time": 1})", {}},
                {R"({"tier": 2, "field_coord": [12, 0], "research_time": 1})",
                 {"field_coord.x (12) has a tier of 3 which doesn't match it's explicit tier of 2"}},
                {R"({"tier": 3, "field_coord": [12, -1], "research_time": 0, "price": {"metal": -1}})",
                 {"'tier' must be < 3", "'field_coord.y' must be >= 0", "'research_time' must be > 0",
                  "'metal' must be >= 0"}},
                // The lab is of tier 1: a tier-0 subject may not need it.
                {R"({"research_time": 1, "prerequisites": [["test_research_lab"]]})",
                 {"prereq 'test_research_lab' tier must be <= 0"}},
            };
            for (const subject_case& each : cases)
            {
                research_subject_definition definition(resource_id("checked"), resource_address{});
                json_string_reader reader(each.text, true);
                definition.serialize(reader.get_serializer());
                entity_definition_validation_params params(&uniforms);
                definition.validate(params);
                EXPECT_EQ(params.errors, each.errors) << each.text;
            }
        }

        TEST(player_research_test, player_definitions_check_tier_counts_fields_and_cells)
        {
            test_world world;
            const auto validate = [](const std::string& research) {
                player_definition definition("checked");
                EXPECT_EQ(
                    velk::testing::read_player_text(R"({"race": "terran", "research": )" + research + "}", definition),
                    std::vector<std::string>{});
                resolve_references_params resolve(&test_world_data::get().uniforms());
                definition.resolve_references(resolve);
                entity_definition_validation_params params(&test_world_data::get().uniforms());
                definition.validate(params);
                return params.errors;
            };
            const std::string names = R"("full_name": "n", "partial_name": "n", "research_points_name": "n",
                "research_rate_name": "n", "button_background": "b", "compressed_research_field_picture": "p",
                "hud_icon": "i")";
            const std::string tier = R"({"acquire_time": 1, "required_research_points": 0, "price": {},
                "button_background": "b"})";
            const std::string three_tiers = "[" + tier + "," + tier + "," + tier + "]";
            const std::string field = R"([{"id": "research_field_default", "name": "n", "picture": "p"}])";
            // Two civilian tiers, a military domain without the subjects'
            // fields; research_subject_default and test_research_other share
            // the cell 0, 0 of one field once both name it.
            const std::string broken = R"({"research_domains": {
                "civilian": {"research_tiers": [)" +
                                       tier + "," + tier + R"(], "research_fields": )" + field + "," + names + R"(},
                "military": {"research_tiers": )" +
                                       three_tiers + "," + names + R"(}},
                "research_subjects": ["research_subject_default", "test_research_lab"],
                "faction_research_subjects": ["test_research_other"]})";
            EXPECT_EQ(validate(broken), (std::vector<std::string>{
                                            "tier count (2) != max_tier_count (3)",
                                            "research_field 'test_field_labs' not found in player 'checked'",
                                            "test_research_other found in faction list but not in base list",
                                        }));
            const std::string sound =
                R"({"research_domains": {
                "civilian": {"research_tiers": )" +
                three_tiers + R"(, "research_fields": )" + field + "," + names + R"(},
                "military": {"research_tiers": )" +
                three_tiers + R"(, "research_fields": [{"id": "test_field_labs", "name": "n", "picture": "p"}],)" +
                names + R"(}},
                "research_subjects": ["research_subject_default", "test_research_lab"]})";
            EXPECT_EQ(validate(sound), std::vector<std::string>{});
        }

        TEST(player_research_test, the_unlock_index_reverses_the_prerequisites_of_the_faction)
        {
            test_world world;
            const std::string names = R"("full_name": "n", "partial_name": "n", "research_points_name": "n",
                "research_rate_name": "n", "button_background": "b", "compressed_research_field_picture": "p",
                "hud_icon": "i")";
            player_definition definition("indexed");
            EXPECT_EQ(velk::testing::read_player_text(R"({"race": "terran",
                "structures": ["test_researched_structure", "test_researched_structure"],
                "home_planet": {"levels": [
                    {"prerequisites": [["research_subject_default"]], "income_rates": {}, "modifier_values": {}},
                    {"income_rates": {}, "modifier_values": {}},
                    {"prerequisites": [["research_subject_default"]], "income_rates": {}, "modifier_values": {}}]},
                "wormhole_research": [["test_research_lab"], ["test_research_lab"]],
                "hyperspace_between_stars_research": [["test_research_other"]],
                "research": {"research_domains": {"civilian": {)" +
                                                          names + R"(}, "military": {)" + names +
                                                          R"(}},
                    "research_subjects": ["research_subject_default", "test_research_lab"]}})",
                                                      definition),
                      std::vector<std::string>{});
            resolve_references_params resolve(&test_world_data::get().uniforms());
            definition.resolve_references(resolve);
            handler_recorder recorder;
            const std::vector<research_subject_unlocks> unlocks =
                build_research_unlock_index(definition, "<player>", 0);
            ASSERT_EQ(unlocks.size(), 2u);
            // A unit listed twice is walked once; the higher home level wins.
            EXPECT_EQ(unlocks[0].unlocked_units, std::vector<std::string>{"test_researched_structure"});
            EXPECT_EQ(unlocks[0].unlocked_home_planet_level, std::optional<u64>(2));
            // One feature per naming.
            EXPECT_EQ(unlocks[1].unlocked_features, (std::vector<u32>{0, 0}));
            EXPECT_TRUE(unlocks[1].unlocked_units.empty());
            EXPECT_EQ(recorder.alert_texts(),
                      std::vector<std::string>{"Player has an unknown research prerequisite.\n\nplayer = "
                                               "<player>\nprerequisite = test_research_other"});
        }
    } // namespace
} // namespace velk
