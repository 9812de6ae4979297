#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_writer.h"
#include "game/simulations/units/unit_definition.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/serialization/json/json_schema_validation.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velk
{
    namespace
    {
        std::vector<std::string> member_names_of(const rapidjson::Value& object)
        {
            std::vector<std::string> names;
            for (const auto& member : object.GetObject())
            {
                names.emplace_back(member.name.GetString());
            }
            return names;
        }

        // Every "$ref" text anywhere below the value.
        void collect_references(const rapidjson::Value& value, std::vector<std::string>& references)
        {
            if (value.IsObject())
            {
                for (const auto& member : value.GetObject())
                {
                    if (std::string_view(member.name.GetString()) == "$ref")
                    {
                        references.emplace_back(member.value.GetString());
                    }
                    collect_references(member.value, references);
                }
            }
            else if (value.IsArray())
            {
                for (const rapidjson::Value& element : value.GetArray())
                {
                    collect_references(element, references);
                }
            }
        }

        std::string write_unit_schema()
        {
            json_string_writer text;
            unit_definition::make_json_schema().write(text.get_serializer().get_writer());
            return text.get_string();
        }

        TEST(unit_definition_schema_test, the_schema_shares_its_67_definitions_and_describes_every_key)
        {
            const std::string text = write_unit_schema();
            rapidjson::Document schema;
            schema.Parse(text.c_str());
            ASSERT_FALSE(schema.HasParseError());

            // Added in the file's order, written in name order.
            std::vector<std::string> definitions = {"ability_definition_ptr",
                                                    "asset_values",
                                                    "asteroid_definition",
                                                    "attack_pattern",
                                                    "basis",
                                                    "brush_ptr",
                                                    "torpedo_definition",
                                                    "carrier_definition",
                                                    "destroyed_planet_definition",
                                                    "exotic_factory_definition",
                                                    "exotic_type_count",
                                                    "exotic_type_count_vector",
                                                    "fleet_definition",
                                                    "float3",
                                                    "float_range",
                                                    "gravity_well",
                                                    "localized_text_ptr",
                                                    "gravity_well_fixture",
                                                    "planet_definition",
                                                    "player_definition_ptr",
                                                    "phase_lane",
                                                    "physics",
                                                    "prerequisites",
                                                    "rally_point",
                                                    "ship_component_shop_definition",
                                                    "spawn_debris_definition",
                                                    "strikecraft_definition",
                                                    "structure_definition",
                                                    "structure_planet_modifier_definition",
                                                    "trade_port_definition",
                                                    "unit_abilities_definition",
                                                    "unit_ai_attack_target_definition",
                                                    "unit_ai_definition",
                                                    "unit_ai_pursuit_definition",
                                                    "unit_antimatter_definition",
                                                    "unit_attack_definition",
                                                    "unit_build_definition",
                                                    "unit_child_mesh_definition",
                                                    "unit_culture_provider_definition",
                                                    "unit_debris_definition",
                                                    "unit_definition_ptr",
                                                    "unit_factory_definition",
                                                    "unit_formation_definition",
                                                    "unit_formation_offset_definition",
                                                    "unit_health_definition",
                                                    "unit_health_level_definition",
                                                    "unit_hyperspace_definition",
                                                    "unit_item_definition_ptr",
                                                    "unit_items_definition",
                                                    "unit_items_level_definition",
                                                    "unit_levels_definition",
                                                    "unit_modifier_definition",
                                                    "unit_move_definition",
                                                    "unit_passive_income_base_income_rates",
                                                    "unit_player_ai_definition",
                                                    "unit_research_provider_definition",
                                                    "unit_skin_definition_ptr",
                                                    "unit_skin_definition_group",
                                                    "unit_stage_definition",
                                                    "unit_stages_definition",
                                                    "unit_stage_requirements",
                                                    "unit_spatial_definition",
                                                    "unit_ruler_ship_definition",
                                                    "unit_unity_provider_definition",
                                                    "unit_user_interface_definition",
                                                    "unit_weapons_definition",
                                                    "weapon_arc_definition"};
            ASSERT_EQ(definitions.size(), 67u);
            std::sort(definitions.begin(), definitions.end());
            EXPECT_EQ(member_names_of(schema["$defs"]), definitions);

            // Every reference names a shared definition.
            std::vector<std::string> references;
            collect_references(schema, references);
            ASSERT_FALSE(references.empty());
            for (const std::string& reference : references)
            {
                const std::string name = reference.substr(std::string("#/$defs/").size());
                EXPECT_TRUE(std::binary_search(definitions.begin(), definitions.end(), name)) << reference;
            }

            // The file's 62 keys and its version; only "spatial" is required.
            EXPECT_EQ(member_names_of(schema["properties"]).size(), 63u);
            ASSERT_TRUE(schema["required"].IsArray());
            ASSERT_EQ(schema["required"].Size(), 1u);
            EXPECT_STREQ(schema["required"][0].GetString(), "spatial");
            EXPECT_STREQ(schema["properties"]["is_jump_inhibitor"]["description"].GetString(),
                         "identify this unit as a is_jump_inhibitor (for main view planet icons)");
            EXPECT_EQ(schema["properties"]["action_effect_size"]["enum"].Size(), 3u);
        }

        TEST(unit_definition_schema_test, every_game_and_fixture_unit_file_follows_the_schema)
        {
            if (!velk::testing::has_json_schema_validator())
            {
                GTEST_SKIP() << "python3 with jsonschema is not installed";
            }
            const velk::testing::temp_folder folder;
            velk::testing::write_file_bytes(folder / "unit-schema.json", write_unit_schema());
            const std::string schema_path = (folder / "unit-schema.json").string();
            int file_count = 0;
            for (const char* entities :
                 {VELK_PROJECT_DIR "/data/entities", VELK_PROJECT_DIR "/tests/game/test_world/data/entities"})
            {
                for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(entities))
                {
                    if (entry.path().extension() == ".unit")
                    {
                        EXPECT_EQ(velk::testing::validate_json_file(schema_path, entry.path().string()), 0)
                            << entry.path();
                        ++file_count;
                    }
                }
            }
            EXPECT_GE(file_count, 25);

            // A wrong type and a missing "spatial" do not pass.
            velk::testing::write_file_bytes(folder / "broken.unit",
                                            R"({"spatial": {"radius": "big"}, "rally_point": {}})");
            velk::testing::write_file_bytes(folder / "no_spatial.unit", R"({"rally_point": {}})");
            EXPECT_EQ(velk::testing::validate_json_file(schema_path, (folder / "broken.unit").string()), 1);
            EXPECT_EQ(velk::testing::validate_json_file(schema_path, (folder / "no_spatial.unit").string()), 1);
        }
    } // namespace
} // namespace velk
