#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/strings/to_string.h"
#include "engine/utility/float_range.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/serialization/json/json_schema_validation.h"

#include <gtest/gtest.h>

#include <limits>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;

        // Reads the text's members with the body; returns the reader's errors.
        std::vector<std::string> read_range_json(const std::string& text, const std::function<void(serializer&)>& body)
        {
            // Errors go to the log when the reader closes.
            handler_recorder quiet(error_handler_result::skip, true);
            json_string_reader r(text, false);
            body(r.get_serializer());
            return r.get_reader().get_errors();
        }

    } // namespace

    TEST(float_range, construction_asserts_the_order_of_the_ends)
    {
        EXPECT_EQ(float_range(1.f, 2.f), (float_range{1.f, 2.f}));
        handler_recorder recorder;
        (void)float_range(2.f, 1.f);
        (void)float_range(std::numeric_limits<f32>::quiet_NaN(), 1.f);
        EXPECT_EQ(recorder.assert_texts(),
                  (std::vector<std::string>{"max_value >= min_value", "max_value >= min_value"}));
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/utility/float_range.cpp");
    }

    TEST(float_range, text)
    {
        EXPECT_EQ(float_range(3.f, 3.f).to_string(), "3");
        EXPECT_EQ(float_range(1.f, 2.5f).to_string(), "1 : 2.5");
        to_string_params two_places;
        two_places.precision = 2;
        EXPECT_EQ(float_range(1.f, 2.5f).to_string(two_places), "1.00 : 2.50");
        EXPECT_EQ((int_range{4, 4}.to_string()), "4");
        EXPECT_EQ((int_range{-1, 4}.to_string()), "-1 : 4");
    }

    TEST(float_range, json_form_is_a_two_number_array)
    {
        float_range range(1.5f, 2.f);
        int_range count{1, 3};
        EXPECT_EQ(velk::testing::write_json_text([&](serializer& s) {
                      range.serialize(s, "speed");
                      count.serialize(s, "count");
                  }),
                  "{\n    \"speed\": [1.50, 2.0],\n    \"count\": [1, 3]\n}");

        float_range read_range;
        int_range read_count;
        EXPECT_TRUE(read_range_json(R"({"speed": [-1, 4.25], "count": [-2, 7]})", [&](serializer& s) {
                        read_range.serialize(s, "speed");
                        read_count.serialize(s, "count");
                    }).empty());
        EXPECT_EQ(read_range, (float_range{-1.f, 4.25f}));
        EXPECT_EQ(read_count, (int_range{-2, 7}));
    }

    TEST(float_range, reversed_ranges_are_reported_and_collapse_to_the_maximum)
    {
        float_range speed;
        float_range element;
        int_range count;
        const std::vector<std::string> errors =
            read_range_json(R"({"speed": [5, 2], "list": [[3, 1.5]], "count": [9, 4]})", [&](serializer& s) {
                speed.serialize(s, "speed");
                begin_fixed_size_array(s, "list", 1);
                element.serialize_as_array(s);
                end_array(s);
                count.serialize(s, "count");
            });
        EXPECT_EQ(errors, (std::vector<std::string>{
                              "float_range 'speed': '5 : 2' requires min_value <= max_value",
                              "[list[1]] float_range '3 : 1.5' requires min_value <= max_value",
                              "int_range 'count' requires min_value <= max_value",
                          }));
        EXPECT_EQ(speed, (float_range{2.f, 2.f}));
        EXPECT_EQ(element, (float_range{1.5f, 1.5f}));
        EXPECT_EQ(count, (int_range{4, 4}));
    }

    TEST(float_range, object_form_names_both_ends)
    {
        float_range range(0.5f, 2.f);
        EXPECT_EQ(velk::testing::write_json_text([&](serializer& s) { range.serialize_as_object(s, "scalars"); }),
                  "{\n    \"scalars\": {\n        \"min_value\": 0.50,\n        \"max_value\": 2.0\n    }\n}");

        float_range good;
        float_range reversed;
        const std::vector<std::string> errors = read_range_json(
            R"({"good": {"max_value": 3, "min_value": -1}, "reversed": {"min_value": 4, "max_value": 1}})",
            [&](serializer& s) {
                good.serialize_as_object(s, "good");
                reversed.serialize_as_object(s, "reversed");
            });
        EXPECT_EQ(errors, std::vector<std::string>{"float_range 'reversed': '4 : 1' requires min_value <= max_value"});
        EXPECT_EQ(good, (float_range{-1.f, 3.f}));
        EXPECT_EQ(reversed, (float_range{1.f, 1.f}));
    }

    TEST(float_range, optional_range_follows_its_presence)
    {
        std::optional<float_range> absent;
        std::optional<float_range> present = float_range(0.f, 1.f);
        EXPECT_EQ(velk::testing::write_json_text([&](serializer& s) {
                      serialize_optional_float_range(s, "absent", absent);
                      serialize_optional_float_range(s, "present", present);
                  }),
                  "{\n    \"present\": [0.0, 1.0]\n}");

        absent = float_range(7.f, 8.f);
        present.reset();
        EXPECT_TRUE(read_range_json(R"({"present": [2, 3]})", [&](serializer& s) {
                        serialize_optional_float_range(s, "absent", absent);
                        serialize_optional_float_range(s, "present", present);
                    }).empty());
        EXPECT_FALSE(absent.has_value());
        EXPECT_EQ(present, (float_range{2.f, 3.f}));
    }

    TEST(float_range, schemas_are_arrays_of_exactly_two_numbers)
    {
        const auto schema_text = [](const json_schema_property& property) {
            return velk::testing::write_json_text([&](serializer& s) { property.write_members(s.get_writer()); });
        };
        EXPECT_EQ(schema_text(float_range::make_json_schema()), "{\n"
                                                                "    \"type\": \"array\",\n"
                                                                "    \"items\": {\n"
                                                                "        \"type\": \"number\"\n"
                                                                "    },\n"
                                                                "    \"minItems\": 2,\n"
                                                                "    \"maxItems\": 2\n"
                                                                "}");
        EXPECT_EQ(schema_text(int_range::make_json_schema()), "{\n"
                                                              "    \"type\": \"array\",\n"
                                                              "    \"items\": {\n"
                                                              "        \"type\": \"integer\"\n"
                                                              "    },\n"
                                                              "    \"minItems\": 2,\n"
                                                              "    \"maxItems\": 2\n"
                                                              "}");
    }

    TEST(float_range, ranges_with_a_default_are_left_out_when_equal_to_it)
    {
        const float_range default_delay(0.f, 0.f);
        const int_range default_count{1, 1};
        float_range delay = default_delay;
        float_range angle(-30.f, 30.f);
        int_range count{2, 5};
        EXPECT_EQ(velk::testing::write_json_text([&](serializer& s) {
                      serialize_with_default(s, "delay", delay, default_delay);
                      serialize_with_default(s, "angle", angle, default_delay);
                      serialize_with_default(s, "count", count, default_count);
                  }),
                  "{\n    \"angle\": [-30.0, 30.0],\n    \"count\": [2, 5]\n}");

        // Missing keys give the defaults; a present range is still checked.
        delay = float_range(7.f, 8.f);
        angle = float_range(7.f, 8.f);
        count = int_range{7, 8};
        EXPECT_EQ(read_range_json(R"({"angle": [45, -45]})",
                                  [&](serializer& s) {
                                      serialize_with_default(s, "delay", delay, default_delay);
                                      serialize_with_default(s, "angle", angle, default_delay);
                                      serialize_with_default(s, "count", count, default_count);
                                  }),
                  std::vector<std::string>{"float_range 'angle': '45 : -45' requires min_value <= max_value"});
        EXPECT_EQ(delay, default_delay);
        EXPECT_EQ(angle, (float_range{-45.f, -45.f}));
        EXPECT_EQ(count, default_count);
    }

    TEST(float_range, schemas_accept_what_the_ranges_write_and_nothing_else)
    {
        if (!velk::testing::has_json_schema_validator())
        {
            GTEST_SKIP() << "python3 with jsonschema is not installed";
        }
        const velk::testing::temp_folder folder;
        json_schema schema;
        schema.add_property_with_description_and_required("speed", float_range::make_json_schema(), "", true);
        schema.add_property_with_description_and_required("count", int_range::make_json_schema(), "", true);
        const std::string schema_path = (folder / "ranges-schema.json").string();
        velk::testing::write_file_bytes(
            schema_path, velk::testing::write_json_text([&](serializer& s) { schema.write(s.get_writer()); }));
        const auto check = [&](const std::string& name, const std::string& text) {
            const std::string path = (folder / name).string();
            velk::testing::write_file_bytes(path, text);
            return velk::testing::validate_json_file(schema_path, path);
        };

        float_range speed(-1.5f, 2.f);
        int_range count{-3, 3};
        EXPECT_EQ(check("written.json", velk::testing::write_json_text([&](serializer& s) {
                            speed.serialize(s, "speed");
                            count.serialize(s, "count");
                        })),
                  0);
        const std::pair<const char*, const char*> invalid[] = {
            {"one-end.json", R"({"speed": [1], "count": [1, 2]})"},
            {"three-ends.json", R"({"speed": [1, 2, 3], "count": [1, 2]})"},
            {"text-end.json", R"({"speed": ["1", 2], "count": [1, 2]})"},
            {"fractional-count.json", R"({"speed": [1, 2], "count": [1.5, 2]})"},
            {"object-form.json", R"({"speed": {"min_value": 1, "max_value": 2}, "count": [1, 2]})"},
            {"missing.json", R"({"speed": [1, 2]})"},
        };
        for (const auto& [name, text] : invalid)
        {
            EXPECT_EQ(check(name, text), 1) << name;
        }
    }

    TEST(float_range, checksum_adds_the_checksums_of_both_ends)
    {
        // fletcher32 of the words (2, 0) is 0x00040002 and of (1, 0) 0x00020001.
        EXPECT_EQ(make_checksum(int_range{1, 2}), 0x00060003u);
        // 1.0f is the words (0x0000, 0x3f80): 0x3f803f80; 0.0f gives 0xffffffff.
        EXPECT_EQ(make_checksum(float_range{0.f, 1.f}), 0x3f803f7fu);
    }
} // namespace velk
