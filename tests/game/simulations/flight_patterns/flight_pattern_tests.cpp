#include "engine/random/random_stream.h"
#include "engine/resources/resource_system.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/entity_definition_factories.h"
#include "game/simulations/entities/entity_definition_validation_params.h"
#include "game/simulations/flight_patterns/flight_pattern_condition.h"
#include "game/simulations/flight_patterns/flight_pattern_condition_definition.h"
#include "game/simulations/flight_patterns/flight_pattern_definition.h"
#include "support/handler_recorder.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/resources/resource_test_folders.h"
#include "tests/engine/serialization/json/json_schema_validation.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        flight_pattern_movement make_segment(float3 forward, float3 up, float3 linear, bool stop)
        {
            flight_pattern_movement segment;
            segment.forward = forward;
            segment.up = up;
            segment.linear_direction = linear;
            segment.stop_at_goal = stop;
            return segment;
        }

        flight_pattern_condition_inputs make_inputs(f32 distance)
        {
            flight_pattern_condition_inputs inputs;
            inputs.distance_to_destination = distance;
            inputs.unit_position = {10.0, 0.0, 0.0};
            inputs.unit_forward = {0.f, 0.f, 1.f};
            inputs.destination_position = {10.0, 0.0, -50.0};
            return inputs;
        }

        // The names of a JSON object's members, in their order.
        std::vector<std::string> member_names(const rapidjson::Value& object)
        {
            std::vector<std::string> names;
            for (const auto& member : object.GetObject())
            {
                names.emplace_back(member.name.GetString());
            }
            return names;
        }
    } // namespace

    TEST(flight_pattern_definition_test, checksum_and_validation)
    {
        flight_pattern_definition pattern(resource_id("p"), {});
        u32 checksum = 100;
        pattern.make_checksum(checksum);
        EXPECT_EQ(checksum, 100u);

        entity_definition_validation_params params(nullptr);
        pattern.validate(params);
        EXPECT_EQ(params.errors, (std::vector<std::string>{"'segments.size' must be > 0"}));

        flight_pattern_movement first = make_segment({0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}, true);
        flight_pattern_movement second = make_segment({1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}, false);
        second.move_limits_scalars.emplace();
        second.move_limits_scalars->max_linear_speed_scalar = 2.f;
        const u32 first_checksum =
            fletcher32_of(first.forward) + fletcher32_of(first.up) + 1u + fletcher32_of(first.linear_direction);
        // A plain sum over the eight scalars.
        const u32 scalars_checksum = fletcher32_of(2.f) + 7u * fletcher32_of(1.f);
        const u32 second_checksum = fletcher32_of(second.forward) + fletcher32_of(second.up) +
                                    fletcher32_of(second.linear_direction) + scalars_checksum;
        EXPECT_EQ(make_checksum(first), first_checksum);
        EXPECT_EQ(make_checksum(second), second_checksum);

        pattern.segments = {first, second};
        checksum = 0;
        pattern.make_checksum(checksum);
        EXPECT_EQ(checksum, first_checksum * 1u + second_checksum * 2u);
        params.errors.clear();
        pattern.validate(params);
        EXPECT_TRUE(params.errors.empty());
    }

    TEST(flight_pattern_condition_test, holds_only_beyond_the_minimum_distance)
    {
        struct condition_case
        {
            const char* name;
            flight_pattern_condition_type type;
            f32 distance;
            double3 destination;
            u32 ticks_since_damage;
            bool damaged;
            bool expected;
        };
        const double3 behind{10.0, 0.0, -50.0};
        const condition_case cases[] = {
            {"mirror behind", flight_pattern_condition_type::mirror, 101.f, behind, 0, false, true},
            {"mirror at the minimum distance", flight_pattern_condition_type::mirror, 100.f, behind, 0, false, false},
            {"mirror to the side", flight_pattern_condition_type::mirror, 101.f, {60.0, 0.0, 0.0}, 0, false, false},
            {"mirror at the unit", flight_pattern_condition_type::mirror, 101.f, {10.0, 0.0, 0.0}, 0, false, false},
            {"mirror ahead", flight_pattern_condition_type::mirror, 101.f, {10.0, 0.0, 50.0}, 0, false, false},
            {"hit 499 ticks ago", flight_pattern_condition_type::taking_fire, 101.f, behind, 499, true, true},
            {"hit 500 ticks ago", flight_pattern_condition_type::taking_fire, 101.f, behind, 500, true, false},
            {"never hit", flight_pattern_condition_type::taking_fire, 101.f, behind, 0, false, false},
            {"hit this tick", flight_pattern_condition_type::taking_fire, 101.f, behind, 0, true, true},
        };
        for (const condition_case& c : cases)
        {
            flight_pattern_condition_definition condition;
            condition.type = c.type;
            condition.minimum_distance_to_destination = 100.f;
            flight_pattern_condition_inputs inputs = make_inputs(c.distance);
            inputs.destination_position = c.destination;
            inputs.has_health = true;
            inputs.current_tick = simulation_tick(1000);
            if (c.damaged)
            {
                inputs.last_damage_tick = simulation_tick(1000 - c.ticks_since_damage);
            }
            EXPECT_EQ(flight_pattern_condition::is_satisfied(condition, inputs), c.expected) << c.name;
        }

        flight_pattern_condition_definition condition;
        condition.type = flight_pattern_condition_type::taking_fire;
        flight_pattern_condition_inputs without_health = make_inputs(1.f);
        without_health.current_tick = simulation_tick(10);
        without_health.last_damage_tick = simulation_tick(9);
        EXPECT_FALSE(flight_pattern_condition::is_satisfied(condition, without_health));
    }

    class flight_pattern_pick_test : public ::testing::Test
    {
      protected:
        flight_pattern_pick_test()
        {
            for (u32 type = 0; type < static_cast<u32>(entity_type::count); ++type)
            {
                folders.write(fmt::format("base/entities/{}.entity_manifest", entity_type_to_string(entity_type(type))),
                              R"({"ids": []})");
            }
            folders.write("base/entities/flight_pattern.entity_manifest", R"({"ids": ["a", "b", "c"]})");
            for (const char* id : {"a", "b", "c"})
            {
                folders.write(
                    std::string("base/entities/") + id + ".flight_pattern",
                    R"({"segments": [{"forward": [0, 0, 1], "up": [0, 1, 0], "linear_direction": [0, 0, 1], "stop_at_goal": false}]})");
            }
            resources.set_providers(folders.providers());
            factories.load_all();
            entity_definition_factories::install_resource_ptr_factories(&factories);
        }
        ~flight_pattern_pick_test() override
        {
            entity_definition_factories::install_resource_ptr_factories(nullptr);
            factories.unload_all();
        }

        flight_pattern_condition_definition read_condition(const std::string& json)
        {
            json_reader source(json, "condition", false);
            flight_pattern_condition_definition condition;
            serializer s(source);
            serialize(s, condition);
            EXPECT_EQ(source.get_error_count(), 0u);
            return condition;
        }

        velk::testing::resource_test_folders folders;
        resource_system resources{nullptr};
        entity_definition_factories factories{resources, nullptr, nullptr};
    };

    TEST_F(flight_pattern_pick_test, picks_by_weight_with_one_draw)
    {
        const flight_pattern_condition_definition condition = read_condition(R"({
            "type": "taking_fire",
            "flight_patterns": [{"weight": 1, "flight_pattern": "a"}, {"weight": 0, "flight_pattern": "b"},
                                {"weight": 3, "flight_pattern": "c"}],
            "minimum_time_between_flight_patterns": 2.5,
            "minimum_distance_to_destination": 40
        })");
        EXPECT_EQ(condition.type, flight_pattern_condition_type::taking_fire);
        EXPECT_EQ(condition.flight_patterns._total_weight, 4.f);
        EXPECT_EQ(condition.minimum_time_between_flight_patterns, 2.5);
        EXPECT_EQ(condition.minimum_distance_to_destination, 40.f);

        for (u64 seed = 1; seed <= 40; ++seed)
        {
            random_stream stream(seed);
            random_stream expected_stream(seed);
            const f32 r = expected_stream.next_float(0.f, 4.f);
            // Running sums 1, 1, 4: "b" is never chosen, "a" only below 1.
            const char* expected = r < 1.f ? "a" : "c";
            const flight_pattern_definition* picked = flight_pattern_condition::pick_random(condition, stream);
            ASSERT_NE(picked, nullptr);
            EXPECT_EQ(picked->get_id().get_text(), expected) << r;
            EXPECT_EQ(stream.next_raw(), expected_stream.next_raw());
        }
    }

    TEST_F(flight_pattern_pick_test, no_patterns_give_none_and_a_zero_total_gives_the_last)
    {
        random_stream stream(7);
        random_stream untouched(7);
        const flight_pattern_condition_definition empty = read_condition(R"({"type": "mirror",
            "minimum_time_between_flight_patterns": 0, "minimum_distance_to_destination": 0})");
        EXPECT_TRUE(empty.flight_patterns._weight_items.empty());
        EXPECT_EQ(flight_pattern_condition::pick_random(empty, stream), nullptr);
        EXPECT_EQ(stream.next_raw(), untouched.next_raw());

        const flight_pattern_condition_definition zero = read_condition(R"({"type": "mirror",
            "flight_patterns": [{"weight": 0, "flight_pattern": "a"}, {"weight": 0, "flight_pattern": "b"}],
            "minimum_time_between_flight_patterns": 0, "minimum_distance_to_destination": 0})");
        const flight_pattern_definition* picked = flight_pattern_condition::pick_random(zero, stream);
        ASSERT_NE(picked, nullptr);
        EXPECT_EQ(picked->get_id().get_text(), "b");
        untouched.next_float(0.f, 0.f);
        EXPECT_EQ(stream.next_raw(), untouched.next_raw());
    }

    TEST_F(flight_pattern_pick_test, an_unknown_type_name_is_a_read_error)
    {
        handler_recorder recorder;
        json_reader source(R"({"type": "dodging", "minimum_time_between_flight_patterns": 0,
            "minimum_distance_to_destination": 0})",
                           "condition", false);
        flight_pattern_condition_definition condition;
        {
            serializer s(source);
            serialize(s, condition);
        }
        EXPECT_EQ(source.get_error_count(), 1u);
        EXPECT_EQ(condition.type, flight_pattern_condition_type::mirror);
        source.report_errors();
        ASSERT_EQ(recorder.alert_texts().size(), 1u);
        EXPECT_NE(recorder.alert_texts()[0].find("type"), std::string::npos);
    }

    TEST(flight_pattern_schema_test, describes_the_files_the_readers_read)
    {
        json_string_writer definition_text;
        flight_pattern_definition::make_json_schema().write(definition_text.get_serializer().get_writer());
        const std::string schema_text = definition_text.get_string();
        rapidjson::Document schema;
        schema.Parse(schema_text.c_str());
        ASSERT_FALSE(schema.HasParseError());
        EXPECT_STREQ(schema["title"].GetString(), "Flight Pattern");
        EXPECT_EQ(member_names(schema["properties"]), (std::vector<std::string>{"segments", "version"}));
        const rapidjson::Value& segment = schema["properties"]["segments"]["items"];
        EXPECT_EQ(
            member_names(segment["properties"]),
            (std::vector<std::string>{"forward", "linear_direction", "move_limits_scalars", "stop_at_goal", "up"}));
        EXPECT_EQ(member_names(segment["properties"]["move_limits_scalars"]["properties"]).size(), 8u);

        json_string_writer condition_text;
        {
            writer& w = condition_text.get_serializer().get_writer();
            flight_pattern_condition::make_json_schema().write_members(w);
        }
        rapidjson::Document condition;
        condition.Parse(condition_text.get_string().c_str());
        ASSERT_FALSE(condition.HasParseError());
        EXPECT_EQ(member_names(condition["properties"]),
                  (std::vector<std::string>{"flight_patterns", "minimum_distance_to_destination",
                                            "minimum_time_between_flight_patterns", "type"}));
        const rapidjson::Value& type_names = condition["properties"]["type"]["enum"];
        ASSERT_EQ(type_names.Size(), 2u);
        EXPECT_STREQ(type_names[0].GetString(), "mirror");
        EXPECT_STREQ(type_names[1].GetString(), "taking_fire");

        // The game's own flight patterns follow the schema, and a segment
        // without its "up" does not.
        if (!velk::testing::has_json_schema_validator())
        {
            GTEST_SKIP() << "python3 with jsonschema is not installed";
        }
        const velk::testing::temp_folder folder;
        velk::testing::write_file_bytes(folder / "schema.json", schema_text);
        velk::testing::write_file_bytes(folder / "broken.flight_pattern",
                                        R"({"segments": [{"forward": [0, 0, 1], "linear_direction": [0, 0, 1],
                                            "stop_at_goal": true}]})");
        const std::string schema_path = (folder / "schema.json").string();
        for (const char* name :
             {"flight_pattern_barrel_roll.flight_pattern", "flight_pattern_break_away.flight_pattern"})
        {
            EXPECT_EQ(
                velk::testing::validate_json_file(schema_path, std::string(VELK_PROJECT_DIR "/data/entities/") + name),
                0)
                << name;
        }
        EXPECT_EQ(velk::testing::validate_json_file(schema_path, (folder / "broken.flight_pattern").string()), 1);
    }
} // namespace velk
