#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/formations/formation_definition.h"
#include "game/uniforms/formation_uniforms.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "tests/game/test_world/test_world.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <limits>

namespace velk
{
    namespace
    {
        std::unique_ptr<formation_definition> read_formation(const std::string& json)
        {
            auto definition = std::make_unique<formation_definition>(resource_id("f"), resource_address{});
            json_reader source(json, "f", false);
            {
                serializer s(source);
                definition->serialize(s);
            }
            EXPECT_EQ(source.get_error_count(), 0u);
            return definition;
        }

        std::vector<std::string> validate_formation(const formation_definition& definition)
        {
            entity_definition_validation_params params(nullptr);
            definition.validate(params);
            return params.errors;
        }

        constexpr const char* two_group_formation = R"({
            "rank_distances": [0, 25.5],
            "rank_groups": [{"width_scalar": 1, "column_spacing": 10, "row_spacing": 12},
                            {"width_scalar": 2, "column_spacing": 30, "row_spacing": 40}],
            "pattern": {"items": [{"group_index": 0, "column_weight": 1}, {"group_index": 1, "column_weight": 2},
                                  {"group_index": 0, "column_weight": 3}]}
        })";
    } // namespace

    TEST(formation_definition_test, reads_normalizes_writes_back_in_key_order_and_checksums)
    {
        const std::unique_ptr<formation_definition> read = read_formation(two_group_formation);
        formation_definition& definition = *read;
        ASSERT_EQ(definition.pattern_items.size(), 3u);
        EXPECT_EQ(definition.rank_distances, (std::vector<f32>{0.f, 25.5f}));
        EXPECT_EQ(definition.rank_groups[1].row_spacing, 40.f);
        EXPECT_EQ(definition.pattern_items[0].normalized_weight, 0.25f);
        EXPECT_EQ(definition.pattern_items[1].normalized_weight, 1.f);
        EXPECT_EQ(definition.pattern_items[2].normalized_weight, 0.75f);
        EXPECT_TRUE(validate_formation(definition).empty());

        json_string_writer text;
        definition.serialize(text.get_serializer());
        const std::string written_text = text.get_string();
        rapidjson::Document written;
        written.Parse(written_text.c_str());
        ASSERT_FALSE(written.HasParseError());
        std::vector<std::string> keys;
        for (const auto& member : written.GetObject())
        {
            keys.emplace_back(member.name.GetString());
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"rank_distances", "rank_groups", "pattern"}));
        EXPECT_FALSE(written["pattern"]["items"][0].HasMember("normalized_weight"));
        const std::unique_ptr<formation_definition> again = read_formation(written_text);

        u32 checksum = 7;
        definition.make_checksum(checksum);
        u32 expected = 7 + fletcher32_of(0.f) * 1 + fletcher32_of(25.5f) * 2;
        expected += (fletcher32_of(1.f) + fletcher32_of(10.f) + fletcher32_of(12.f)) * 1;
        expected += (fletcher32_of(2.f) + fletcher32_of(30.f) + fletcher32_of(40.f)) * 2;
        expected += (fletcher32_of(u64{0}) + fletcher32_of(1.f) + fletcher32_of(0.25f)) * 1;
        expected += (fletcher32_of(u64{1}) + fletcher32_of(2.f) + fletcher32_of(1.f)) * 2;
        expected += (fletcher32_of(u64{0}) + fletcher32_of(3.f) + fletcher32_of(0.75f)) * 3;
        EXPECT_EQ(checksum, expected);
        u32 again_checksum = 7;
        again->make_checksum(again_checksum);
        EXPECT_EQ(again_checksum, checksum);
    }

    TEST(formation_definition_test, a_group_whose_weights_sum_to_zero_keeps_its_weight)
    {
        formation_definition definition(resource_id("f"), {});
        definition.pattern_items = {{0, 1.f, 0.f}, {1, 0.f, 0.f}};
        definition.normalize_column_weights();
        EXPECT_EQ(definition.pattern_items[0].normalized_weight, 1.f);
        EXPECT_EQ(definition.pattern_items[1].normalized_weight, 0.f);
    }

    TEST(formation_definition_test, validation_reports_every_rule_in_order)
    {
        formation_definition empty(resource_id("f"), {});
        empty.rank_groups = {{1.f, 1.f, 1.f}};
        EXPECT_EQ(validate_formation(empty),
                  (std::vector<std::string>{"'rank_distances_size' must be > 0", "group_index 0 not found in pattern",
                                            "pattern must not be empty"}));

        const std::unique_ptr<formation_definition> dangling = read_formation(R"({"rank_distances": [0],
            "rank_groups": [{"width_scalar": 0, "column_spacing": -1, "row_spacing": 1}],
            "pattern": {"items": [{"group_index": 0, "column_weight": 1}, {"group_index": 4, "column_weight": 0}]}})");
        dangling->rank_groups[0].row_spacing = std::numeric_limits<f32>::infinity();
        EXPECT_EQ(validate_formation(*dangling),
                  (std::vector<std::string>{
                      "pattern item group_index 4 not found in rank_groups",
                      "'rank_groups[0].width_scalar' must be > 0", "'rank_groups[0].column_spacing' must be > 0",
                      "'rank_groups[0].row_spacing' must be > 0", "'pattern.items[1].column_weight' must be > 0"}));
    }

    TEST(formation_definition_test, schema_names_the_keys_with_exclusive_minimums)
    {
        json_string_writer text;
        formation_definition::make_json_schema().write(text.get_serializer().get_writer());
        rapidjson::Document schema;
        schema.Parse(text.get_string().c_str());
        ASSERT_FALSE(schema.HasParseError());
        EXPECT_STREQ(schema["title"].GetString(), "Formation");
        const auto& group = schema["properties"]["rank_groups"]["items"]["properties"];
        EXPECT_EQ(group["width_scalar"]["exclusiveMinimum"].GetDouble(), 0.0);
        EXPECT_STREQ(schema["properties"]["pattern"]["properties"]["items"]["items"]["$ref"].GetString(),
                     "#/$defs/formation_pattern_item");
        EXPECT_TRUE(schema["$defs"]["formation_pattern_item"]["properties"].HasMember("column_weight"));
    }

    TEST(formation_uniforms_test, the_game_data_loads_validates_and_checksums)
    {
        testing::test_world world;
        const formation_uniforms& uniforms = testing::test_world_data::get().uniforms().formation;
        const formation_definition* ships = uniforms.ships_and_structures_formation.get();
        ASSERT_NE(ships, nullptr);
        EXPECT_TRUE(validate_formation(*ships).empty());
        u32 checksum = 0;
        uniforms.make_checksum(checksum);
        EXPECT_EQ(checksum, make_text_checksum(uniforms.ships_and_structures_formation.get_id().get_text()) +
                                make_text_checksum(uniforms.strikecraft_only_formation.get_id().get_text()));

        formation_uniforms broken;
        broken.ships_and_structures_formation.set_id(resource_id("formation_default"));
        broken.strikecraft_only_formation.set_id(resource_id("no_such_formation"));
        uniforms_validation_params params(testing::test_world_data::get().uniforms());
        broken.validate(params);
        ASSERT_EQ(params.get_errors().size(), 1u);
        EXPECT_NE(params.get_errors()[0].find("no_such_formation"), std::string::npos);
    }
} // namespace velk
