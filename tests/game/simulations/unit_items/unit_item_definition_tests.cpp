#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serializer.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/unit_items/unit_item_definition.h"
#include "game/simulations/unit_items/unit_item_definition_schema.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "tests/game/simulations/players/player_definition_test_support.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>

#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::test_world;
        using velk::testing::test_world_data;

        // A unit item of the test world.
        const unit_item_definition& test_item(std::string_view id)
        {
            return test_world_data::get().factories().unit_item.get_definition(resource_id(std::string(id)));
        }

        // A definition read from JSON text, its references resolved against
        // the test world's uniforms.
        struct read_item_definition
        {
            explicit read_item_definition(const std::string& text)
                : definition(resource_id("read_item"), resource_address{})
            {
                test_world_data::get();
                json_string_reader r(text, false);
                r.get_reader().set_log_errors_only(true);
                definition.serialize(r.get_serializer());
                read_errors = r.get_reader().get_errors();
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

            std::string write() const
            {
                json_string_writer w;
                const_cast<unit_item_definition&>(definition).serialize(w.get_serializer());
                return w.get_string();
            }

            unit_item_definition definition;
            std::vector<std::string> read_errors;
            std::vector<std::string> resolve_errors;
        };

        TEST(unit_item_definition_test, reading_corrects_the_level_count_and_skips_excluded_keys)
        {
            const read_item_definition seven(
                R"({"item_type": "ship_component", "item_level_count": 7, "item_level_source": "research_prerequisites_per_level",
                    "item_level_prerequisites": [[["a"]], [["b"]], [["c"]], [["d"]]], "required_unit_tags": ["frigate"]})");
            EXPECT_EQ(seven.read_errors, std::vector<std::string>{"item_level_count(7) must be <= 5"});
            EXPECT_EQ(seven.definition.item_level_count, 5u);
            EXPECT_EQ(seven.validate(), std::vector<std::string>{});

            const read_item_definition zero(R"({"item_type": "ship_component", "item_level_count": 0,
                                                "required_unit_tags": ["frigate"]})");
            EXPECT_EQ(zero.validate(), (std::vector<std::string>{
                                           "'item_level_count' must be > 0",
                                           "item_level_count must be 1 if item_level_source is `fixed_level_0`",
                                       }));

            // A finite component has no price: the file's price keys are ignored and not written.
            const read_item_definition finite(
                R"({"item_type": "ship_component", "is_finite": true, "build_time": 4, "price": {"credits": 9},
                    "exotic_price": [{"exotic_type": "x", "count": 1}], "required_unit_tags": ["frigate"]})");
            EXPECT_EQ(finite.definition.build_time, 0.f);
            EXPECT_EQ(finite.definition.price, asset_values{});
            EXPECT_TRUE(finite.definition.exotic_price.empty());
            EXPECT_EQ(finite.write().find("price"), std::string::npos);

            // A planet bonus without planet types ignores the surveying level.
            const read_item_definition bonus(R"({"item_type": "planet_bonus", "required_surveying_level": [1, 2]})");
            EXPECT_FALSE(bonus.definition.required_surveying_level.has_value());
            // Keys of another item type are not read.
            const read_item_definition ship(R"({"item_type": "ship_component", "planet_types": ["terran"],
                                                "required_unit_tags": ["frigate"]})");
            EXPECT_TRUE(ship.definition.planet_types.empty());
        }

        TEST(unit_item_definition_test, validation_reports_each_problem_in_order)
        {
            struct validation_case
            {
                std::string text;
                std::vector<std::string> expected;
            };
            const validation_case cases[] = {
                {R"({"item_type": "planet_bonus", "is_artifact": true})",
                 {"planet_bonus must have is_artifact=false", "is_artifact=true requires is_finite=true"}},
                {R"({"item_type": "ship_component", "required_unit_tags": ["frigate"],
                     "unit_mutations": ["destroyed_planet", "no_such", "destroyed_planet"]})",
                 {"duplicate mutation 'destroyed_planet' found.",
                  "mutation's value 'no_such' not found in uniform mutations.",
                  "duplicate mutation 'destroyed_planet' found."}},
                {R"({"item_type": "planet_component", "planet_type_groups": [
                        {"planet_types": ["terran", "ice"]}, {"planet_types": ["ice", "lava"]}, {"planet_types": []}]})",
                 {"duplicate planet_type found in different planet_type_groups : ice",
                  "valid_planet_type planet_type:lava does not exist in uniforms", "planet_types cannot be empty"}},
                {R"({"item_type": "planet_component"})", {"planet_component requires planet_type_groups"}},
                {R"({"item_type": "ship_component", "build_time": -1, "consumable_stack_count": [0],
                     "planet_income_rate_transmuter": {}})",
                 {"'build_time' must be >= 0", "'consumable_stack_count' must be > 0",
                  "ship_component must contain required_unit_tag (used for research tooltips)"}},
                {R"({"item_type": "planet_bonus", "planet_types": ["lava"],
                     "other_item_requirements": {"needed_items": []}})",
                 {"planet_type:lava does not exist in uniforms"}},
                {R"({"item_type": "ship_component", "required_unit_tags": ["frigate"],
                     "other_item_requirements": {"needed_items": [], "mutually_exclusive_items": []}})",
                 {"must include at least one needed_item or mutually_exclusive_item"}},
                {R"({"item_type": "planet_component", "planet_type_groups": [{"planet_types": ["terran"]}],
                     "planet_income_rate_transmuter": {"consumed_asset": "metal", "produced_asset": "metal",
                                                       "consumed_percentage": [0.5], "produced_scalar": [1]}})",
                 {"consumed_asset must be different than produced_asset"}},
            };
            for (const validation_case& each : cases)
            {
                const read_item_definition item(each.text);
                EXPECT_EQ(item.validate(), each.expected) << each.text;
            }
        }

        TEST(unit_item_definition_test, the_checksum_is_the_sum_of_its_terms_and_survives_a_round_trip)
        {
            const read_item_definition bonus(
                R"({"item_type": "planet_bonus", "planet_types": ["ab"], "required_surveying_level": [1, 2]})");
            // type 2, the level count, no source; the zero price counts each
            // asset as 1 (1 + 2 + 3); "ab" is 97 + 2 * 98; the surveying
            // level is present (1) with max 2 and min 1.
            const u32 expected = 2 + fletcher32_of(u64{1}) + fletcher32_of(0.f) + make_checksum_asset_values({}) +
                                 make_checksum(research_prerequisites{}) + make_checksum_unit_tags({}) + 293 + 1 + 2 +
                                 1;
            EXPECT_EQ(bonus.checksum(), expected);

            const read_item_definition engine(R"({"item_type": "ship_component", "build_time": 3,
                "price": {"credits": 5}, "required_unit_tags": ["frigate"], "max_count_on_unit": 2,
                "trade_capacity": {"import_points": 4, "export_points": {"crystal": 7}}, "ability": "x"})");
            const read_item_definition again(engine.write());
            EXPECT_EQ(again.checksum(), engine.checksum());
            EXPECT_EQ(again.write(), engine.write());

            // Presentation keys stay out of the checksum; a game key does not.
            const read_item_definition shown(
                R"({"item_type": "planet_bonus", "planet_types": ["ab"], "required_surveying_level": [1, 2],
                    "hud_icon": "icon", "name": "text"})");
            EXPECT_EQ(shown.checksum(), bonus.checksum());
            const read_item_definition invulnerable(
                R"({"item_type": "planet_bonus", "planet_types": ["ab"], "required_surveying_level": [1, 2],
                    "will_make_planet_invulnerable": true})");
            EXPECT_EQ(invulnerable.checksum(), bonus.checksum() + 1);
        }

        TEST(unit_item_definition_test, the_item_level_is_the_last_met_level_prerequisite)
        {
            test_world world;
            player& owner = *world.add_player(0);
            const read_item_definition item(
                R"({"item_type": "ship_component", "item_level_count": 3, "item_level_source": "research_prerequisites_per_level",
                    "item_level_prerequisites": [[["first"]], [["second"]]], "required_unit_tags": ["frigate"]})");
            EXPECT_EQ(item.definition.get_item_level_for_player(owner), 0);
            owner.research.completed_research_subjects.push_back("second");
            EXPECT_EQ(item.definition.get_item_level_for_player(owner), 2);
            const read_item_definition fixed(R"({"item_type": "ship_component", "required_unit_tags": ["frigate"]})");
            EXPECT_EQ(fixed.definition.get_item_level_for_player(owner), 0);
            EXPECT_EQ(item.definition.get_consumable_stack_count(0), 0u);
            const read_item_definition stacks(R"({"item_type": "ship_component", "item_level_count": 2,
                "item_level_source": "research_prerequisites_per_level", "item_level_prerequisites": [[["a"]]],
                "consumable_stack_count": [1.2, 3], "required_unit_tags": ["frigate"]})");
            EXPECT_EQ(stacks.definition.get_consumable_stack_count(0), 2u);
            EXPECT_EQ(stacks.definition.get_consumable_stack_count(1), 3u);
            EXPECT_EQ(stacks.definition.get_consumable_stack_count(2), 0u);
        }

        TEST(unit_item_definition_test, use_by_units_follows_tags_planet_types_and_constraints)
        {
            test_world_data& data = test_world_data::get();
            const unit_definition& planet = data.unit("test_planet");
            const unit_item_definition& shipyard = test_item("test_item_shipyard");
            EXPECT_EQ(shipyard.can_be_used_by_unit_definition(planet, false), planet.items != nullptr);
            if (planet.items != nullptr)
            {
                EXPECT_NE(shipyard.allows_planet_type(planet.planet->planet_type), nullptr);
            }
            const unit_item_definition& engine = test_item("test_item_engine");
            EXPECT_FALSE(engine.can_be_used_by_unit_definition(planet, false));
            EXPECT_FALSE(engine.can_be_used_by_unit(nullptr, false));
        }

        TEST(unit_item_definition_test, the_test_items_load_and_the_planet_artifacts_must_be_artifacts)
        {
            test_world world;
            test_world_data& data = test_world_data::get();
            const unit_item_definition& artifact = test_item("test_item_artifact");
            EXPECT_TRUE(artifact.is_artifact);
            EXPECT_TRUE(artifact.add_back_finite_item_to_player_inventory);

            planet_uniforms planets = data.uniforms().planet;
            planets.artifacts.clear();
            planets.artifacts.emplace_back().set_id(resource_id("test_item_artifact"));
            planets.artifacts.emplace_back().set_id(resource_id("test_item_engine"));
            uniforms_validation_params params(data.uniforms());
            planets.validate(params);
            EXPECT_EQ(std::count(params.get_errors().begin(), params.get_errors().end(),
                                 "test_item_engine requires is_artifact=true"),
                      1);
            EXPECT_EQ(std::count_if(params.get_errors().begin(), params.get_errors().end(),
                                    [](const std::string& error) {
                                        return error.find("test_item_artifact") != std::string::npos;
                                    }),
                      0);
        }

        TEST(unit_item_definition_test, player_definitions_check_their_items)
        {
            test_world world;
            player_definition definition("items");
            EXPECT_EQ(velk::testing::read_player_text(R"({
                "race": "terran",
                "ship_components": ["test_item_shipyard", "test_item_engine", "no_such_item"],
                "planet_components": ["test_item_shipyard"],
                "first_capital_ship_item": "test_item_research"
            })",
                                                      definition),
                      std::vector<std::string>{});
            entity_definition_validation_params params(&test_world_data::get().uniforms());
            definition.validate(params);
            const std::vector<std::string> expected = {
                "'test_item_shipyard' item_type expected to be ship_component",
                "player missing ship_component_build_groups with build_group_id 'shipyards'. needed for "
                "test_item_shipyard.",
                "player missing ship_component_build_groups with build_group_id 'engines'. needed for "
                "test_item_engine.",
                "unit_item_definition with id 'no_such_item' does not exist. source=player.player : ship_components[3]",
                "player missing planet_component_build_groups with build_group_id 'shipyards'. needed for "
                "test_item_shipyard.",
                "research_subject(test_research_lab) not found in player(items)",
                "first_capital_ship_item cannot have build_prerequisites '[[test_research_lab]]'",
            };
            std::vector<std::string> item_errors;
            for (const std::string& error : params.errors)
            {
                if (error.find("item") != std::string::npos || error.find("research_subject(") != std::string::npos)
                {
                    item_errors.push_back(error);
                }
            }
            EXPECT_EQ(item_errors, expected);
        }

        TEST(unit_item_definition_test, the_schema_requires_the_shown_keys_and_names_each_modifier_type)
        {
            json_string_writer text;
            make_json_schema_unit_item_definition().write(text.get_serializer().get_writer());
            rapidjson::Document schema;
            schema.Parse(text.get_string().c_str());
            ASSERT_FALSE(schema.HasParseError());
            EXPECT_EQ(std::string(schema["title"].GetString()), "Unit Items");
            std::vector<std::string> required;
            for (const rapidjson::Value& each : schema["required"].GetArray())
            {
                required.emplace_back(each.GetString());
            }
            EXPECT_EQ(required, (std::vector<std::string>{"description", "hud_icon", "item_type", "name"}));
            EXPECT_EQ(schema["properties"]["item_level_count"]["minimum"].GetInt(), 1);
            EXPECT_EQ(std::string(schema["properties"]["will_make_planet_invulnerable"]["description"].GetString()),
                      "used by AI to indentify planet shield items");
            const rapidjson::Value& exotic_types =
                schema["$defs"]["unit_item_exotic_factory_modifier"]["properties"]["modifier_type"]["enum"];
            ASSERT_EQ(exotic_types.Size(), 1u);
            EXPECT_EQ(std::string(exotic_types[0].GetString()), "build_time");
            // The first clause is the level prerequisites; each later one names one item type.
            const rapidjson::Value& clauses = schema["allOf"];
            ASSERT_GT(clauses.Size(), 1u);
            EXPECT_EQ(std::string(clauses[1]["if"]["properties"]["item_type"]["const"].GetString()), "ship_component");
        }
    } // namespace
} // namespace velk
