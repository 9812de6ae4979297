#include "engine/io/memory_stream.h"
#include "engine/serialization/binary_stream_reader.h"
#include "engine/serialization/binary_stream_writer.h"
#include "engine/serialization/bitbuffer_reader.h"
#include "engine/serialization/bitbuffer_writer.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_angle.h"
#include "engine/serialization/serialize_color.h"
#include "engine/serialization/serialize_float2.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/serialization/serialize_float3x3.h"
#include "engine/serialization/serialize_int2.h"
#include "engine/serialization/serialize_shapes.h"
#include "support/handler_recorder.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using velk::testing::handler_recorder;
        using velk::testing::recording_writer;
        using velk::testing::scripted_reader;
        using fail = scripted_reader::fail;

        const angle right_angle = angle::from_degrees(90.f);

        bool operator==(const circle_cluster& a, const circle_cluster& b)
        {
            return a.circles == b.circles;
        }

        // Every value type of the engine in one record.
        struct value_types
        {
            float2 point;
            float3 position;
            float3x3 rotation;
            color tint;
            int2 cell;
            int2 offset;
            rect area;
            sphere bounds;
            transform placement;
            capsule hull;
            std::optional<capsule> optional_hull;
            std::optional<capsule> missing_hull;
            angle heading;
            angle turn = right_angle;
            angle tilt = right_angle;
            circle_cluster footprint;
            color element_tint;
            int2 element_cell;
            transform element_placement;
            friend bool operator==(const value_types&, const value_types&) = default;
        };

        void serialize(serializer& s, value_types& v)
        {
            serialize_float2(s, "point", v.point);
            serialize_float3(s, "position", v.position);
            serialize_float3x3(s, "rotation", v.rotation);
            serialize_color(s, "tint", v.tint);
            serialize_int2(s, "cell", v.cell);
            serialize_int2_with_default(s, "offset", v.offset, int2{1, 1});
            serialize_rect(s, "area", v.area);
            serialize_sphere(s, "bounds", v.bounds);
            serialize_transform(s, "placement", v.placement);
            serialize_capsule(s, "hull", v.hull);
            serialize_optional_capsule(s, "optional_hull", v.optional_hull);
            serialize_optional_capsule(s, "missing_hull", v.missing_hull);
            serialize_angle_degrees(s, "heading", v.heading);
            serialize_angle_degrees_with_default(s, "turn", v.turn, right_angle);
            serialize_angle_degrees_with_default(s, "tilt", v.tilt, right_angle);
            serialize_circle_cluster(s, "footprint", v.footprint);
            begin_fixed_size_array(s, "elements", 3);
            serialize_color_element(s, v.element_tint);
            serialize_int2_element(s, v.element_cell);
            serialize_transform_element(s, v.element_placement);
            end_array(s);
        }

        value_types make_values()
        {
            value_types v;
            v.point = {1.5f, -2.f};
            v.position = {1.f, 2.f, 3.f};
            v.rotation = float3x3::make_rotation_axis_angle(float3{0.f, 0.f, 1.f}, 0.5f);
            v.tint = *color::parse_hex_string("80ff8000");
            v.cell = {-3, 4};
            v.offset = {1, 2};
            v.area = rect(10, 20, 15, 20);
            v.bounds = {{4.f, 5.f, 6.f}, 7.f};
            v.placement = {{1.f, 1.f, 1.f}, float3x3::make_rotation_axis_angle(float3{1.f, 0.f, 0.f}, 1.f)};
            v.hull = {{{0.f, 1.f, 2.f}, {3.f, 4.f, 5.f}}, 0.25f};
            v.optional_hull = capsule{{{1.f, 1.f, 1.f}, {2.f, 2.f, 2.f}}, 2.f};
            v.heading = angle::from_degrees(45.f);
            v.turn = angle::from_degrees(30.f);
            v.footprint.circles = {{{0.f, 0.f}, 1.f}, {{2.f, 3.f}, 0.5f}};
            v.element_tint = *color::parse_hex_string("ff0a1b2c");
            v.element_cell = {7, -8};
            v.element_placement = {{0.f, 0.f, 9.f}, float3x3::identity()};
            return v;
        }
    } // namespace

    TEST(serialize_value_types, shapes_of_the_calls)
    {
        value_types v = make_values();
        recording_writer w;
        serializer s(w);
        serialize_rect(s, "area", v.area);
        serialize_capsule(s, "hull", v.hull);
        serialize_angle_degrees_with_default(s, "turn", v.tilt, right_angle);
        serialize_color(s, "tint", v.tint);
        serialize_element(s, v.footprint.circles[1]);
        EXPECT_THAT(
            w.calls,
            ElementsAre("begin_object area", "begin_array top_left size=2 compression=0 fixed=true single_line=true",
                        "i32_element 10", "i32_element 20", "end_array",
                        "begin_array size size=2 compression=0 fixed=true single_line=true", "i32_element 5",
                        "i32_element 0", "end_array", "end_object",
                        // capsule
                        "begin_object hull", "begin_object axis",
                        "begin_array origin size=3 compression=0 fixed=true single_line=true", "float_element 0",
                        "float_element 1", "float_element 2", "end_array",
                        "begin_array direction_with_magnitude size=3 compression=0 fixed=true single_line=true",
                        "float_element 3", "float_element 4", "float_element 5", "end_array", "end_object",
                        "float radius 0.25", "end_object",
                        // an angle equal to its default leaves its key out
                        "presence turn false",
                        // colours as their hex text
                        "string tint 80ff8000",
                        // a circle as an element object
                        "begin_element_object", "begin_array center size=2 compression=0 fixed=true single_line=true",
                        "float_element 2", "float_element 3", "end_array", "float radius 0.5", "end_element_object"));
    }

    TEST(serialize_value_types, round_trip_through_the_positional_formats)
    {
        const value_types original = make_values();
        {
            SCOPED_TRACE("bit buffer");
            std::vector<u8> buffer;
            bitbuffer_writer w(std::span<u8>{}, &buffer);
            {
                handler_recorder quiet(error_handler_result::skip, true);
                value_types copy = original;
                serializer s(w);
                serialize(s, "values", copy);
            }
            bitbuffer_reader r(buffer);
            value_types read;
            read.missing_hull = capsule{};
            serializer s(r);
            serialize(s, "values", read);
            EXPECT_EQ(r.get_error_count(), 0u) << r.get_first_error();
            EXPECT_EQ(read, original);
        }
        {
            SCOPED_TRACE("binary stream");
            memory_stream output(1024);
            {
                binary_stream_writer w(output, "values", 1);
                value_types copy = original;
                serializer s(w);
                serialize(s, "values", copy);
            }
            memory_stream input(std::move(output));
            binary_stream_reader r(input, "values");
            value_types read;
            read.missing_hull = capsule{};
            serializer s(r);
            serialize(s, "values", read);
            EXPECT_EQ(r.get_error_count(), 0u);
            EXPECT_EQ(read, original);
        }
    }

    TEST(serialize_value_types, json_text_and_round_trip)
    {
        const value_types original = make_values();
        json_string_writer w;
        {
            value_types copy = original;
            serialize(w.get_serializer(), "values", copy);
        }
        const std::string text = w.get_string();
        // The file forms: one-line arrays, a colour's hex text, a rect's
        // corner and size, degrees, and no key for a value equal to its default.
        for (const char* expected :
             {"\"point\": [1.50, -2.0]", "\"tint\": \"80ff8000\"", "\"cell\": [-3, 4]", "\"offset\": [1, 2]",
              "\"top_left\": [10, 20]", "\"size\": [5, 0]", "\"heading\": 45.0", "\"turn\": 30.0",
              "\"direction_with_magnitude\": [3.0, 4.0, 5.0]", "\"center\": [4.0, 5.0, 6.0]", "\"radius\": 7.0"})
        {
            EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
        }
        EXPECT_EQ(text.find("\"tilt\""), std::string::npos) << text;
        EXPECT_EQ(text.find("\"missing_hull\""), std::string::npos) << text;

        json_string_reader r(text, false);
        value_types read;
        read.tilt = angle{};
        read.missing_hull = capsule{};
        serialize(r.get_serializer(), "values", read);
        EXPECT_TRUE(r.get_reader().get_errors().empty());
        EXPECT_EQ(read, original);
        // The default's degrees, with the radians made from them.
        EXPECT_EQ(read.tilt, angle::from_degrees(90.f));
    }

    TEST(serialize_value_types, json_errors_name_the_text_and_key)
    {
        handler_recorder recorder(error_handler_result::skip, true);
        json_string_reader r("{\"tint\": \"#nothex\", \"placement\": {\"position\": [0, 0, 0], "
                             "\"rotation\": [2, 0, 0, 0, 2, 0, 0, 0, 2]}, \"area\": {\"top_left\": [0, 0], "
                             "\"size\": [-1, 3]}, \"point\": [1, 2, 3]}",
                             false);
        const color tint{0.1f, 0.2f, 0.3f, 0.4f};
        value_types read;
        read.tint = tint;
        read.area = rect(1, 2, 3, 4);
        serializer& s = r.get_serializer();
        serialize_color(s, "tint", read.tint);
        serialize_transform(s, "placement", read.placement);
        serialize_rect(s, "area", read.area);
        serialize_float2(s, "point", read.point);
        EXPECT_EQ(read.tint, tint);
        EXPECT_EQ(read.area, rect(1, 2, 3, 4));
        const std::vector<std::string>& errors = r.get_reader().get_errors();
        ASSERT_EQ(errors.size(), 4u);
        EXPECT_NE(errors[0].find("failed to parse \"#nothex\". key=tint"), std::string::npos) << errors[0];
        EXPECT_NE(errors[1].find("rotation is not a valid rotation matrix"), std::string::npos) << errors[1];
        EXPECT_NE(errors[2].find("invalid rect. key=area top_left=[0, 0] size=[-1, 3]"), std::string::npos)
            << errors[2];
        EXPECT_NE(errors[3].find("point"), std::string::npos) << errors[3];
        EXPECT_TRUE(recorder.assert_texts().empty());
    }

    TEST(serialize_value_types, angles_store_degrees_and_radians_from_the_fixed_constant)
    {
        EXPECT_EQ(std::bit_cast<u32>(angle::radians_per_degree), 0x3C8EFA36u);
        {
            scripted_reader r({180.0, fail{}});
            serializer s(r);
            angle value;
            serialize_angle_degrees(s, "heading", value);
            EXPECT_EQ(value.degrees, 180.f);
            // 180 times the constant is one unit above the float nearest to pi.
            EXPECT_EQ(std::bit_cast<u32>(value.radians), 0x40490FDCu);
            EXPECT_NE(value.radians, 3.14159274f);
            // A failed read zeroes both.
            serialize_angle_degrees(s, "heading", value);
            EXPECT_EQ(value, angle{});
        }
        {
            // Absent: the default's degrees. Present but failed: the previous
            // degrees, with the radians made from them.
            scripted_reader r({false, true, fail{}, true, 10.0});
            serializer s(r);
            angle value{1.f, 20.f};
            serialize_angle_degrees_with_default(s, "turn", value, right_angle);
            EXPECT_EQ(value.degrees, 90.f);
            EXPECT_EQ(std::bit_cast<u32>(value.radians), 0x3FC90FDCu);
            value = angle{1.f, 20.f};
            serialize_angle_degrees_with_default(s, "turn", value, right_angle);
            EXPECT_EQ(value, angle::from_degrees(20.f));
            serialize_angle_degrees_with_default(s, "turn", value, right_angle);
            EXPECT_EQ(value, angle::from_degrees(10.f));
        }
        {
            // The held degrees are written as they are; a NaN is not written.
            recording_writer w;
            serializer s(w);
            angle odd{0.f, 12.5f};
            angle nan{0.f, std::numeric_limits<f32>::quiet_NaN()};
            serialize_angle_degrees(s, "odd", odd);
            serialize_angle_degrees_with_default(s, "odd", odd, right_angle);
            serialize_angle_degrees_with_default(s, "nan", nan, right_angle);
            EXPECT_THAT(w.calls,
                        ElementsAre("float odd 12.5", "presence odd true", "float odd 12.5", "presence nan false"));
        }
    }

    TEST(serialize_value_types, colour_text_that_does_not_parse_keeps_the_colour)
    {
        const color previous{0.1f, 0.2f, 0.3f, 0.4f};
        scripted_reader r({std::string("zz"), std::string("#ff8000"), fail{}, std::string("not a colour")});
        serializer s(r);
        color value = previous;
        serialize_color(s, "tint", value);
        EXPECT_EQ(value, previous);
        serialize_color(s, "tint", value);
        EXPECT_EQ(value, *color::parse_hex_string("ff8000"));
        // A failed read is the reader's own error; nothing is parsed.
        serialize_color(s, "tint", value);
        serialize_color_element(s, value);
        EXPECT_EQ(value, *color::parse_hex_string("ff8000"));
        EXPECT_THAT(r.errors, ElementsAre("failed to parse \"zz\". key=tint", "fail",
                                          "Failed to parse color from 'not a colour'"));
    }

    TEST(serialize_value_types, rect_sizes_that_cannot_be_are_data_errors)
    {
        const rect previous(1, 2, 3, 4);
        struct rect_case
        {
            i64 x, y, width, height;
            const char* expected_error;
        };
        const rect_case cases[] = {
            {0, 0, -1, 5, "invalid rect. key=area top_left=[0, 0] size=[-1, 5]"},
            {0, 0, 5, -1, "invalid rect. key=area top_left=[0, 0] size=[5, -1]"},
            {2000000000, 0, 2000000000, 0, "invalid rect. key=area top_left=[2000000000, 0] size=[2000000000, 0]"},
            {-5, -6, 5, 0, nullptr},
        };
        for (const rect_case& c : cases)
        {
            scripted_reader r({c.x, c.y, c.width, c.height});
            serializer s(r);
            rect value = previous;
            serialize_rect(s, "area", value);
            if (c.expected_error != nullptr)
            {
                EXPECT_THAT(r.errors, ElementsAre(c.expected_error));
                EXPECT_EQ(value, previous);
            }
            else
            {
                EXPECT_TRUE(r.errors.empty());
                EXPECT_EQ(value, rect(-5, -6, 0, -6));
            }
        }
    }

    TEST(serialize_value_types, a_rotation_that_is_not_one_is_an_error_on_reading_only)
    {
        transform scaled{{0.f, 0.f, 0.f}, float3x3{{2.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, {0.f, 0.f, 2.f}}};
        {
            recording_writer w;
            serializer s(w);
            serialize_transform(s, "placement", scaled);
            serialize_transform_element(s, scaled);
        }
        std::vector<scripted_reader::answer> script(3, 0.0);
        for (const f64 value : {2.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 2.0})
        {
            script.push_back(value);
        }
        const std::vector<scripted_reader::answer> one_transform = script;
        script.insert(script.end(), one_transform.begin(), one_transform.end());
        scripted_reader r(script);
        serializer s(r);
        transform keyed;
        transform element;
        serialize_transform(s, "placement", keyed);
        serialize_transform_element(s, element);
        EXPECT_EQ(keyed, scaled);
        EXPECT_EQ(element, scaled);
        EXPECT_THAT(r.errors,
                    ElementsAre("rotation is not a valid rotation matrix", "rotation is not a valid rotation matrix"));
    }

    TEST(serialize_value_types, an_absent_optional_capsule_empties_the_optional)
    {
        scripted_reader r({false});
        serializer s(r);
        std::optional<capsule> value = capsule{};
        serialize_optional_capsule(s, "hull", value);
        EXPECT_FALSE(value.has_value());
        EXPECT_TRUE(r.errors.empty());
    }
} // namespace velk
