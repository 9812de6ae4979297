#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/pre_load_entity_definition_params.h"
#include "game/simulations/units/spawning/spawn_units_definition.h"
#include "game/uniforms/text_checksum.h"
#include "support/handler_recorder.h"
#include "tests/game/test_world/test_world.h"
#include "tests/game/test_world/validation_error_list.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace velk
{
    namespace
    {
        using velk::testing::validation_error_list;
        spawn_units_definition read_spawn_units(const std::string& json, u64 expected_errors = 0)
        {
            spawn_units_definition definition;
            json_reader source(json, "spawn", false);
            {
                serializer s(source);
                serialize(s, definition);
            }
            EXPECT_EQ(source.get_error_count(), expected_errors);
            return definition;
        }

        std::string write_spawn_units(spawn_units_definition& definition)
        {
            json_string_writer text;
            serialize(text.get_serializer(), definition);
            return text.get_string();
        }

        std::vector<std::string> keys_of(const std::string& json)
        {
            rapidjson::Document document;
            document.Parse(json.c_str());
            std::vector<std::string> keys;
            for (const auto& member : document.GetObject())
            {
                keys.emplace_back(member.name.GetString());
            }
            return keys;
        }
    } // namespace

    TEST(spawn_units_definition_test, reads_and_writes_back_leaving_out_what_is_empty_or_default)
    {
        spawn_units_definition full = read_spawn_units(R"({
            "required_units": [{"unit": "test_ship", "options": {"level": 3, "items": ["unit_item_default"]},
                                "count": [2, 4]},
                               {"unit": "test_asteroid"}],
            "random_units": [{"unit": "test_ship", "weight": 1.5}, {"unit": "test_fleet", "weight": 2}],
            "formation_type": "strikecraft_only"})");
        ASSERT_EQ(full.required_units.size(), 2u);
        ASSERT_TRUE(full.required_units[0].options.has_value());
        EXPECT_EQ(full.required_units[0].options->level, 3);
        EXPECT_EQ(full.required_units[0].options->forced_strikecraft_index, 4294967295u);
        EXPECT_EQ(full.required_units[0].options->items.size(), 1u);
        EXPECT_EQ(full.required_units[0].count, (int_range{2, 4}));
        EXPECT_FALSE(full.required_units[1].options.has_value());
        EXPECT_FALSE(full.required_units[1].count.has_value());
        EXPECT_EQ(full.total_random_weight, 3.5f);
        EXPECT_EQ(full.formation_type, formation_type::strikecraft_only);
        const std::string written = write_spawn_units(full);
        EXPECT_EQ(keys_of(written), (std::vector<std::string>{"required_units", "random_units", "formation_type"}));
        EXPECT_EQ(read_spawn_units(written), full);
        EXPECT_EQ(make_checksum_spawn_units_definition(read_spawn_units(written)),
                  make_checksum_spawn_units_definition(full));

        spawn_units_definition random_only =
            read_spawn_units(R"({"random_units": [{"unit": "test_ship", "weight": 0.25}]})");
        EXPECT_EQ(random_only.total_random_weight, 0.25f);
        EXPECT_EQ(keys_of(write_spawn_units(random_only)), (std::vector<std::string>{"random_units"}));
        EXPECT_EQ(read_spawn_units("{}").total_random_weight, 0.f);

        // A reversed count is the range reader's error.
        velk::testing::handler_recorder recorder;
        read_spawn_units(R"({"required_units": [{"unit": "test_ship", "count": [4, 2]}]})", 1);
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_NE(recorder.alert_texts()[0].find("int_range 'count' requires min_value <= max_value"),
                  std::string::npos);
    }

    TEST(spawn_units_definition_test, checksum_equality_and_texts)
    {
        spawn_units_definition empty;
        EXPECT_EQ(make_checksum_spawn_units_definition(empty), 0u);
        spawn_units_definition strikecraft;
        strikecraft.formation_type = formation_type::strikecraft_only;
        EXPECT_EQ(make_checksum_spawn_units_definition(strikecraft), 1u);
        // The formation type takes no part in equality.
        EXPECT_EQ(empty, strikecraft);

        spawn_units_definition definition = read_spawn_units(R"({
            "required_units": [{"unit": "test_ship", "options": {"level": 3, "forced_strikecraft_index": 1},
                                "count": [2, 4]},
                               {"unit": "test_fleet", "count": [5, 5]}],
            "random_units": [{"unit": "test_ship", "weight": 2}]})");
        const u32 options = 3 + 1;
        const u32 first = make_text_checksum("test_ship") + options + 2 + 4;
        const u32 second = make_text_checksum("test_fleet") + 5 + 5;
        const u32 random = make_text_checksum("test_ship") + fletcher32_of(2.f);
        EXPECT_EQ(make_checksum_spawn_units_definition(definition), first * 1 + second * 2 + random * 1);

        EXPECT_EQ(spawn_unit_options_to_string(*definition.required_units[0].options), "level=3,strikecraft=1");
        EXPECT_EQ(spawn_unit_options_to_string(spawn_unit_options{}), "");
        EXPECT_EQ(definition.to_string(),
                  "{ required_units=test_ship(level=3,strikecraft=1) x 2 : 4, test_fleet x 5 }");

        spawn_units_definition other = definition;
        EXPECT_EQ(other, definition);
        other.required_units[0].options->is_temporary_ruler_ship = true;
        EXPECT_FALSE(other == definition);
        other = definition;
        other.required_units[1].options.emplace();
        EXPECT_FALSE(other == definition);
        other = definition;
        other.random_units[0].weight = 2.5f;
        EXPECT_FALSE(other == definition);
    }

    TEST(spawn_units_definition_test, validation_asks_each_unit_for_a_supply_cost_and_skips_unknown_units)
    {
        testing::test_world world;
        const spawn_units_definition definition = read_spawn_units(R"({
            "required_units": [{"unit": "test_ship"}, {"unit": "test_asteroid"}, {"unit": "test_self_builder"}],
            "random_units": [{"unit": "no_such_unit", "weight": 1}, {"unit": "test_asteroid", "weight": 1}]})");
        validation_error_list errors;
        definition.validate(errors);
        ASSERT_EQ(errors.errors.size(), 4u);
        EXPECT_EQ(errors.errors[0], "spawn_units.required_unit:test_asteroid requires build (for supply_cost)");
        EXPECT_EQ(errors.errors[1], "'spawn_units.required_unit:test_self_builder.supply_cost' must be > 0");
        EXPECT_NE(errors.errors[2].find("no_such_unit"), std::string::npos);
        EXPECT_EQ(errors.errors[3], "spawn_units.random_unit:test_asteroid requires build (for supply_cost)");

        pre_load_entity_definition_params params;
        definition.pre_load(params);
    }
} // namespace velk
