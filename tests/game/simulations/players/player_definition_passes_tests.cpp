#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/player_definition_schema.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "tests/game/simulations/players/player_definition_test_support.h"
#include "tests/game/test_world/test_world.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        // A definition read from the text and resolved against the test
        // world's uniforms; the world keeps the definitions it names loaded.
        struct passes_definition
        {
            explicit passes_definition(const std::string& text) : definition("passes")
            {
                EXPECT_EQ(velk::testing::read_player_text(text, definition), std::vector<std::string>{});
                resolve_references_params params(&test_world_data::get().uniforms());
                definition.resolve_references(params);
                resolve_errors = params.errors;
            }

            std::vector<std::string> validate() const
            {
                entity_definition_validation_params params(&test_world_data::get().uniforms());
                definition.validate(params);
                return params.errors;
            }

            u32 checksum() const
            {
                u32 sum = 0;
                definition.make_checksum(sum);
                return sum;
            }

            test_world world;
            player_definition definition;
            std::vector<std::string> resolve_errors;
        };

        TEST(player_definition_passes_test, validation_reports_each_problem_in_order)
        {
            const passes_definition playable(R"({
                "race": "terran",
                "fleet": "test_ship",
                "buildable_units": ["test_carrier", "unit_scout"],
                "starting_units_in_hyperspace_duration": 0,
                "planet_bombing_recovery_cooldown": -1,
                "phase_resonance": {"levels": [{"point_cost": 1}], "base_phase_resonance_bonus_duration": 1},
                "faction_buildable_units": ["unit_carrier"]
            })");
            EXPECT_EQ(playable.resolve_errors, std::vector<std::string>{});
            EXPECT_EQ(playable.validate(),
                      (std::vector<std::string>{
                          "fleet is a not a fleet : 'test_ship'",
                          "fleet requires fleet_name_group",
                          "buildable_units contains a unit that is not buildable : 'test_carrier'",
                          "player missing unit_build_group with build_group_id 'ships'. needed for unit_scout.",
                          "starting_units_in_hyperspace_duration must be zero if there are no "
                          "starting_units_in_hyperspace",
                          "'planet_bombing_recovery_cooldown' must be >= 0",
                          "'levels.count' must be 5",
                          "unit_carrier found in faction list but not in base list",
                      }));
        }

        // Research named by the travel prerequisites and the trade escorts must be the player's own: the travel
        // lists are checked as they come, the escorts in a second pass after every escort's own checks.
        TEST(player_definition_passes_test, prerequisites_must_name_the_players_own_research)
        {
            const std::string escorts = R"("trade": {"trade_income_rates": {}, "trade_ship_death_assets": {},
                "trade_ship_escorts": [
                {"unit": "test_light_ship", "special_operation_unit_kind": "garrison", "count_per_trade_ship": 1,
                 "research_prerequisites": [["test_alliance_guard_research"]], "construction_time": -1},
                {"unit": "test_heavy_ship", "special_operation_unit_kind": "trade_ship", "count_per_trade_ship": 1,
                 "research_prerequisites": [["test_research_lab"]], "construction_time": 1}]})";
            struct case_row
            {
                const char* name;
                std::string text;
                std::vector<std::string> expected;
            };
            const std::string not_own = "research_subject(test_alliance_guard_research) not found in player(passes)";
            // Both domains with three tiers each and the fields the test subjects name.
            const std::string domains =
                R"("research_domains": )"
                R"({"civilian":{"research_tiers":[{"acquire_time":1,"required_research_points":0,"price":{"credits":20},"button_background":"research_tier_button"},{"acquire_time":2,"required_research_points":5,"price":{"credits":20},"button_background":"research_tier_button"},{"acquire_time":3,"required_research_points":10,"price":{"credits":20},"button_background":"research_tier_button"}],"research_fields":[{"id":"research_field_default","name":"research_field_name","picture":"research_field_picture"},{"id":"test_field_guard","name":"research_field_name","picture":"research_field_picture"}],"full_name":"research_domain_full_name","partial_name":"research_domain_partial_name","research_points_name":"research_points_name","research_rate_name":"research_rate_name","button_background":"research_domain_button","compressed_research_field_picture":"research_field_picture","hud_icon":"research_domain_icon"},"military":{"research_tiers":[{"acquire_time":1,"required_research_points":0,"price":{"credits":20},"button_background":"research_tier_button"},{"acquire_time":2,"required_research_points":5,"price":{"credits":20},"button_background":"research_tier_button"},{"acquire_time":3,"required_research_points":10,"price":{"credits":20},"button_background":"research_tier_button"}],"research_fields":[{"id":"test_field_labs","name":"research_field_name","picture":"research_field_picture"}],"full_name":"research_domain_full_name","partial_name":"research_domain_partial_name","research_points_name":"research_points_name","research_rate_name":"research_rate_name","button_background":"research_domain_button","compressed_research_field_picture":"research_field_picture","hud_icon":"research_domain_icon"}})";
            const std::vector<case_row> rows = {
                {"own research passes",
                 R"({"race": "terran", "research": {)" + domains +
                     R"(, "research_subjects": ["test_research_lab", "test_alliance_guard_research"]},
                     "wormhole_research": [["test_research_lab"]], )" +
                     escorts + "}",
                 {"'construction_time' must be >= 0"}},
                {"escorts in a second pass, before the faction lists",
                 R"({"race": "terran", "research": {)" + domains + R"(, "research_subjects": ["test_research_lab"]},
                     "faction_structures": ["test_factory"], )" +
                     escorts + "}",
                 {"'construction_time' must be >= 0", not_own,
                  "test_factory found in faction list but not in base list"}},
                {"travel research in its own step",
                 R"({"race": "terran", "research": {)" + domains + R"(, "research_subjects": ["test_research_lab"]},
                     "hyperspace_between_stars_research": [["test_research_lab", "test_alliance_guard_research"]]})",
                 {not_own}},
                {"no research at all",
                 R"({"race": "terran", "find_npc_explore_prerequisites": [["test_research_lab"]]})",
                 {"research_subject(test_research_lab) not found in player(passes)"}},
            };
            for (const case_row& row : rows)
            {
                const passes_definition definition(row.text);
                EXPECT_EQ(definition.validate(), row.expected) << row.name;
            }
        }

        TEST(player_definition_passes_test, only_the_deliberately_incomplete_test_faction_fails_its_checks)
        {
            const std::vector<std::string>& alerts = test_world_data::get().definition_load_alerts();
            ASSERT_EQ(alerts.size(), 1u) << fmt::format("{}", fmt::join(alerts, "\n"));
            const std::string& alert = alerts[0];
            EXPECT_NE(alert.find("test_player_builder.player]"), std::string::npos) << alert;
            EXPECT_EQ(alert.substr(alert.find("]\n\n") + 3),
                      "- player missing unit_build_group with build_group_id 'ships'. needed for unit_scout.\n"
                      "- buildable_units do not support tags with unit limits. unit=unit_scout , tag=frigate , "
                      "scope=star\n"
                      "- buildable_units contains a unit that is not buildable : 'test_carrier'\n"
                      "- player missing unit_build_group with build_group_id 'ships'. needed for unit_carrier.\n"
                      "- structures requires structure_builder\n"
                      "- player missing structure_build_group with build_group_id 'factories'. needed for "
                      "unit_factory.\n"
                      "- structures must have a build_radius\n"
                      "- structures contains a unit that is not a structure : 'test_fleet'\n"
                      "- structures must have build : 'test_fleet'\n"
                      "- player missing structure_build_group with build_group_id 'trade'. needed for "
                      "unit_trade_port.\n"
                      "- structures must have build : 'unit_trade_port'\n"
                      "- player missing structure_build_group with build_group_id 'trade'. needed for "
                      "unit_trade_port.\n"
                      "- structures must have build : 'unit_trade_port'\n"
                      "- research_subject_definition with id 'research_subject_missing' does not exist. source=\n");
        }

        TEST(player_definition_passes_test, a_missing_build_group_is_reported_for_playable_definitions_only)
        {
            const std::string units = R"("race": "terran", "structures": ["test_factory"])";
            const passes_definition playable("{" + units + "}");
            const passes_definition npc("{" + units + R"(, "npc": {}})");
            const std::string group = test_world_data::get().unit("test_factory").structure->build_group_id.get_text();
            ASSERT_FALSE(group.empty());
            EXPECT_EQ(playable.validate(),
                      (std::vector<std::string>{
                          "structures requires structure_builder",
                          fmt::format("player missing structure_build_group with build_group_id '{}'. needed for "
                                      "test_factory.",
                                      group),
                          "structures must have build : 'test_factory'",
                          "exotic_factory requires buildable_exotics",
                      }));
            EXPECT_EQ(npc.validate(), (std::vector<std::string>{
                                          "structures requires structure_builder",
                                          "structures must have build : 'test_factory'",
                                          "exotic_factory requires buildable_exotics",
                                      }));
        }

        TEST(player_definition_passes_test, the_checksum_follows_the_game_keys_only)
        {
            const passes_definition plain(R"({"race": "terran"})");
            const passes_definition raceless(R"({})");
            // "terran" weighted 1 to 6: 116 + 2 * 101 + 3 * 114 + 4 * 114 + 5 * 97 + 6 * 110.
            EXPECT_EQ(plain.checksum() - raceless.checksum(), 2'261u);
            const passes_definition cooldown(R"({"race": "terran", "planet_bombing_recovery_cooldown": 2})");
            EXPECT_EQ(cooldown.checksum() - plain.checksum(), fletcher32_of(2.f) - fletcher32_of(0.f));
            const passes_definition interface_only(
                R"({"race": "terran", "fleet_name_group": "names", "gui": {}, "sounds": {}})");
            EXPECT_EQ(interface_only.checksum(), plain.checksum());
            const passes_definition scout(R"({"race": "terran", "buildable_units": ["unit_scout"]})");
            const passes_definition carrier(R"({"race": "terran", "buildable_units": ["unit_carrier"]})");
            EXPECT_NE(scout.checksum(), carrier.checksum());
        }

        TEST(player_definition_passes_test, queries_and_the_planet_type_table)
        {
            const passes_definition levels(R"({
                "race": "terran",
                "planet_levels": [
                    {"upgrade_price": {}, "upgrade_duration": 1, "experience_given_on_bombed_to_neutral": 0},
                    {"upgrade_price": {}, "upgrade_duration": 2, "experience_given_on_bombed_to_neutral": 0},
                    {"upgrade_price": {}, "upgrade_duration": 3, "experience_given_on_bombed_to_neutral": 0}
                ],
                "buildable_units": ["unit_carrier", "unit_scout"]
            })");
            EXPECT_EQ(levels.definition.get_planet_level(7).upgrade_duration, 3.f);
            EXPECT_EQ(levels.definition.get_planet_level(1).upgrade_duration, 2.f);
            const passes_definition none(R"({"race": "terran"})");
            EXPECT_EQ(none.definition.get_planet_level(0).upgrade_duration, 0.f);
            EXPECT_EQ(levels.definition.find_buildable_unit_with_role(ship_role::explore),
                      &test_world_data::get().unit("unit_scout"));
            EXPECT_EQ(levels.definition.find_buildable_unit_with_role(ship_role::attack_ship),
                      &test_world_data::get().unit("unit_carrier"));
            EXPECT_EQ(levels.definition.find_buildable_unit_with_role(ship_role::colonize), nullptr);

            const auto& uniform_types = test_world_data::get().uniforms().planet.planet_types;
            ASSERT_FALSE(uniform_types.empty());
            EXPECT_EQ(none.definition.planet_type_indices, std::vector<std::optional<u32>>(uniform_types.size()));
            const std::string name = uniform_types[0].name;
            const passes_definition twice(fmt::format(
                R"({{"race": "terran", "planet_types": [{{"planet_type": "{0}"}}, {{"planet_type": "{0}"}}]}})", name));
            EXPECT_EQ(twice.definition.planet_type_indices[0], std::optional<u32>(0));
        }

        TEST(player_definition_passes_test, the_schema_requires_exactly_three_keys_and_caps_its_lists)
        {
            json_string_writer text;
            make_json_schema_player_definition().write(text.get_serializer().get_writer());
            rapidjson::Document schema;
            schema.Parse(text.get_string().c_str());
            ASSERT_FALSE(schema.HasParseError());
            std::vector<std::string> required;
            for (const rapidjson::Value& each : schema["required"].GetArray())
            {
                required.emplace_back(each.GetString());
            }
            std::sort(required.begin(), required.end());
            EXPECT_EQ(required, (std::vector<std::string>{"home_planet", "race", "unit_limits"}));
            EXPECT_EQ(std::string(schema["title"].GetString()), "Players");
            const rapidjson::Value& properties = schema["properties"];
            EXPECT_TRUE(properties.HasMember("ability_created_structures"));
            EXPECT_TRUE(properties.HasMember("version"));
            EXPECT_EQ(properties["planet_bombing_recovery_cooldown"]["minimum"].GetDouble(), 0.0);
            EXPECT_FALSE(properties["planet_bombing_recovery_cooldown"].HasMember("exclusiveMinimum"));
            const rapidjson::Value& defs = schema["$defs"];
            EXPECT_EQ(defs["exotic_type_count_vector"]["maxItems"].GetInt(), 10);
            EXPECT_EQ(defs["player_planet_type_definition_array"]["maxItems"].GetInt(), 50);
            EXPECT_EQ(std::string(properties["wormhole_research"]["description"].GetString()),
                      "research required to travel through wormholes");

            // The victory dialog's record: "types" required, one object per victory type in type order, pictures
            // as brush references, texts with a required status and phrase.
            const rapidjson::Value& victory = defs["player_victory_gui_definition"];
            ASSERT_EQ(victory["required"].Size(), 1u);
            EXPECT_EQ(std::string(victory["required"][0].GetString()), "types");
            std::vector<std::string> type_names;
            for (const auto& member : victory["properties"]["types"]["properties"].GetObject())
            {
                type_names.emplace_back(member.name.GetString());
            }
            std::sort(type_names.begin(), type_names.end());
            EXPECT_EQ(type_names, (std::vector<std::string>{"colonization", "diplomatic", "home_planet", "military"}));
            const rapidjson::Value& lost = victory["properties"]["types"]["properties"]["diplomatic"]["properties"];
            EXPECT_EQ(std::string(lost["lost_pictures"]["items"]["$ref"].GetString()), "#/$defs/brush_ptr");
            const rapidjson::Value& state_data = lost["lost_texts"]["items"];
            EXPECT_EQ(std::string(state_data["properties"]["phrase"]["type"].GetString()), "string");
            std::vector<std::string> text_required;
            for (const rapidjson::Value& each : state_data["required"].GetArray())
            {
                text_required.emplace_back(each.GetString());
            }
            std::sort(text_required.begin(), text_required.end());
            EXPECT_EQ(text_required, (std::vector<std::string>{"phrase", "status"}));
        }
    } // namespace
} // namespace velk
