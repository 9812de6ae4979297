#include "engine/io/memory_stream.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/writers/json_number_text.h"
#include "engine/serialization/writers/json_writer.h"
#include "support/handler_recorder.h"
#include "support/json_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <unordered_map>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using ::testing::IsEmpty;
        using velk::testing::handler_recorder;

        std::string write_json_with_version(std::optional<u32> version, const std::function<void(writer&)>& body)
        {
            memory_stream output(1024);
            {
                json_writer w(output, "out.json", version);
                body(w);
            }
            const byte_vector* bytes = output.get_write_buffer();
            return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        }

        std::string number_text(f64 value, bool is_single_precision)
        {
            std::string text;
            append_json_number(text, value, is_single_precision);
            return text;
        }
    } // namespace

    TEST(json_writer, layout_of_objects_and_arrays)
    {
        EXPECT_EQ(write_json_with_version(2, [](writer&) {}), "{\n    \"version\": 2\n}");
        EXPECT_EQ(write_json_with_version(std::nullopt, [](writer&) {}), "{}");
        EXPECT_EQ(velk::testing::write_json_text([](serializer& s) {
                      f32 a = 1.5f;
                      serialize(s, "a", a);
                  }),
                  "{\n    \"a\": 1.50\n}");
        // Values equal to their default and empty optional values leave their keys out.
        EXPECT_EQ(velk::testing::write_json_text([](serializer& s) {
                      i32 value = 5;
                      std::optional<f32> empty;
                      serialize_i32_with_default(s, "v", value, 5);
                      serialize_optional(s, "o", empty);
                  }),
                  "{}");

        const std::string text = write_json_with_version(1, [](writer& w) {
            w.write_float("f", 1.5f);
            w.begin_array("p", 3, {}, true, true);
            w.write_float_element(1.0f);
            w.write_float_element(2.0f);
            w.write_float_element(3.0f);
            w.end_array();
            w.begin_array("l", 2, {}, false, false);
            w.write_i32_element(1);
            w.write_i32_element(-2);
            w.end_array();
            w.begin_array("empty", 0, {}, false, false);
            w.end_array();
            w.begin_object("o");
            w.begin_object("inner");
            w.end_object();
            w.write_bool("b", true);
            w.begin_array("grid", 1, {}, false, false);
            w.begin_array_element(2, {}, true, true);
            w.write_u64_element(3);
            w.write_u64_element(4);
            w.end_array_element();
            w.end_array();
            w.begin_array("objects", 1, {}, false, false);
            w.begin_element_object();
            w.write_string("s", "x");
            w.end_element_object();
            w.end_array();
            w.end_object();
            w.write_presence("absent", false);
            w.write_i64("last", -5);
        });
        EXPECT_EQ(text, "{\n"
                        "    \"version\": 1,\n"
                        "    \"f\": 1.50,\n"
                        "    \"p\": [1.0, 2.0, 3.0],\n"
                        "    \"l\": [\n"
                        "        1,\n"
                        "        -2\n"
                        "    ],\n"
                        "    \"empty\": [],\n"
                        "    \"o\": {\n"
                        "        \"inner\": {},\n"
                        "        \"b\": true,\n"
                        "        \"grid\": [\n"
                        "            [3, 4]\n"
                        "        ],\n"
                        "        \"objects\": [\n"
                        "            {\n"
                        "                \"s\": \"x\"\n"
                        "            }\n"
                        "        ]\n"
                        "    },\n"
                        "    \"last\": -5\n"
                        "}");
    }

    TEST(json_writer, value_texts)
    {
        const std::string text = velk::testing::write_json_text([](serializer& s) {
            writer& w = s.get_writer();
            w.write_u8("u8", 255);
            w.write_u16("u16", 65535);
            w.write_u32("u32", 4294967295u, {value_compression_type::range, 0, 3});
            w.write_u64("u64", 18446744073709551615ull);
            w.write_size("size", 7);
            w.write_i32("i32", -2147483647 - 1);
            w.write_i64("i64", std::numeric_limits<i64>::min());
            w.write_bool("no", false);
            w.write_wstring("wide", u"\u00e9\U0001F600");
            w.begin_array("e", 2, {}, false, true);
            w.write_i64_element(-1);
            w.write_u8_element(9);
            w.end_array();
        });
        EXPECT_EQ(text, "{\n"
                        "    \"u8\": 255,\n"
                        "    \"u16\": 65535,\n"
                        "    \"u32\": 4294967295,\n"
                        "    \"u64\": 18446744073709551615,\n"
                        "    \"size\": 7,\n"
                        "    \"i32\": -2147483648,\n"
                        "    \"i64\": -9223372036854775808,\n"
                        "    \"no\": false,\n"
                        "    \"wide\": \"\xc3\xa9\xf0\x9f\x98\x80\",\n"
                        "    \"e\": [18446744073709551615, 9]\n"
                        "}");
    }

    TEST(json_writer, number_texts)
    {
        struct case_row
        {
            f64 value;
            bool is_single_precision;
            std::string text;
        };
        const case_row cases[] = {
            // Six decimals with trailing zeros trimmed, where they read back exactly.
            {1.5, true, "1.50"},
            {3.0, true, "3.0"},
            {100.0, true, "100.0"},
            {0.125, true, "0.1250"},
            {0.1f, true, "0.10"},
            {0.1, false, "0.10"},
            {0.0, true, "0.0"},
            {-0.0, true, "-0.0"},
            {-2.25, false, "-2.250"},
            {16777216.0, true, "16777216.0"},
            {1e20, false, "100000000000000000000.0"},
            {std::numeric_limits<f32>::max(), true, "340282346638528859811704183484516925440.0"},
            // The shortest text that reads back, where six decimals would not.
            {1.0000001192092896, true, "1.0000001"},
            {3.1415927410125732, true, "3.1415927"},
            {1.0 / 3.0, false, "0.3333333333333333"},
            {1e-7, false, "1e-07"},
            {1e-40f, true, "1e-40"},
            {0.0078125, true, "0.0078125"},
            {0.0000005, false, "5e-07"},
        };
        for (const case_row& row : cases)
        {
            EXPECT_EQ(number_text(row.value, row.is_single_precision), row.text) << row.value;
        }
    }

    TEST(json_writer, six_decimal_text_is_that_of_the_c_library)
    {
        std::mt19937_64 random(12345);
        std::vector<f64> values = {0.0078125, 2.5e-7, 0.0000005, 1.0000005, 123456.0000005, -0.0000004};
        for (int i = 0; i < 2000; ++i)
        {
            // Multiples of 2^-20, among them exact ties at the sixth decimal.
            values.push_back(std::ldexp(static_cast<f64>(random() >> 24), -20));
            values.push_back(static_cast<f64>(std::bit_cast<f32>(static_cast<u32>(random() & 0x4fffffffu))));
        }
        for (int k = 0; k < 500; ++k)
        {
            // Exact ties at the sixth decimal: odd multiples of 1/128.
            values.push_back((2 * k + 1) / 128.0);
            values.push_back(-(2 * k + 1) / 128.0 - 1000);
        }
        for (const f64 value : values)
        {
            char expected[512];
            std::snprintf(expected, sizeof(expected), "%f", value);
            EXPECT_EQ(fmt::format("{:f}", value), expected);
        }
    }

    TEST(json_writer, strings_are_escaped_once)
    {
        const std::string name = "Bob \"the\" \\ / \n\t\r\b\f\x01\x1f \xc3\xa9";
        std::string text = velk::testing::write_json_text([&](serializer& s) {
            std::string value = name;
            serialize(s, "na\"me", value);
        });
        EXPECT_EQ(text, "{\n    \"na\\\"me\": \"Bob \\\"the\\\" \\\\ / \\n\\t\\r\\b\\f\\u0001\\u001F \xc3\xa9\"\n}");

        json_string_reader r(text, true);
        std::string read;
        serialize(r.get_serializer(), "na\"me", read);
        EXPECT_EQ(read, name);
        EXPECT_EQ(r.get_reader().get_error_count(), 0u);
    }

    TEST(json_writer, non_finite_numbers_are_replaced_and_reported)
    {
        handler_recorder recorder;
        const std::string text = velk::testing::write_json_text([](serializer& s) {
            writer& w = s.get_writer();
            w.write_float("nan", std::numeric_limits<f32>::quiet_NaN());
            w.write_float("inf", std::numeric_limits<f32>::infinity());
            w.begin_array("l", 1, {}, false, true);
            w.write_double_element(-std::numeric_limits<f64>::infinity());
            w.end_array();
            // A NaN equals any default, so nothing is written for it.
            f32 value = std::numeric_limits<f32>::quiet_NaN();
            serialize_float_with_default(s, "skipped", value, 1.0f);
        });
        const std::string largest_double = number_text(std::numeric_limits<f64>::max(), false);
        EXPECT_EQ(text, "{\n    \"nan\": 0.0,\n    \"inf\": 340282346638528859811704183484516925440.0,\n    \"l\": [-" +
                            largest_double + "]\n}");
        EXPECT_THAT(recorder.alert_texts(),
                    ElementsAre("Invalid JSON. Found non-finite number 'nan', written as 0.0.\n\nkey = 'nan'",
                                "Invalid JSON. Found non-finite number 'inf', written as "
                                "340282346638528859811704183484516925440.0.\n\nkey = 'inf'",
                                "Invalid JSON. Found non-finite number '-inf', written as -" + largest_double +
                                    ".\n\nkey = ''"));

        // The text always reads back.
        const handler_recorder quiet;
        json_string_reader r(text, false);
        EXPECT_EQ(r.get_reader().get_error_count(), 0u);
    }

    TEST(json_writer, misuse_of_the_nesting_is_asserted)
    {
        handler_recorder recorder;
        write_json_with_version(std::nullopt, [](writer& w) {
            w.write_i32_element(1);
            w.begin_array("a", 2, {}, false, false);
            w.write_i32_element(1);
            w.end_array();
            w.end_object();
            w.write_bytes("x", 1);
        });
        EXPECT_THAT(recorder.assert_texts(),
                    ElementsAre("_scope_stack.back().is_array",
                                "_scope_stack.back().actual_size == _scope_stack.back().expected_size",
                                "_scope_stack.size() > 1", "false"));

        recorder.clear();
        json_string_writer w;
        w.get_serializer().get_writer().begin_array("open", 0, {}, false, false);
        EXPECT_EQ(w.get_string(), "{\n    \"open\": [}");
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("!_scope_stack.back().is_array", "_scope_stack.empty()"));
        recorder.clear();
        EXPECT_EQ(w.get_string(), "{\n    \"open\": [}");
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("_json_writer != nullptr"));
    }

    namespace
    {
        enum class hull_class : u32
        {
            light,
            heavy,
            count,
        };

        std::string_view to_string(hull_class value)
        {
            return value == hull_class::light ? "light" : value == hull_class::heavy ? "heavy" : "???";
        }

        struct cell
        {
            std::vector<u64> indices;
            friend bool operator==(const cell&, const cell&) = default;
        };

        void serialize(serializer& s, cell& record)
        {
            serialize(s, "indices", record.indices);
        }

        using ship_id = named_integral<u32, struct ship_id_tag>;

        struct everything
        {
            f32 f = 0;
            f64 d = 0;
            i32 i = 0;
            u8 b = 0;
            u16 h = 0;
            u32 u = 0;
            i64 l = 0;
            u64 q = 0;
            bool flag = false;
            std::string text;
            std::u16string wide;
            u64 size = 0;
            i32 with_default = 5;
            std::optional<f32> optional;
            std::optional<f64> empty_optional;
            hull_class hull = hull_class::light;
            std::array<f32, 3> position{};
            std::vector<std::vector<i64>> nested;
            std::map<std::pair<u64, u64>, cell> grid;
            std::unordered_map<ship_id, std::string> names;
            std::vector<hull_class> hulls;
            ship_id ship;
            std::vector<f64> doubles;
            friend bool operator==(const everything&, const everything&) = default;
        };

        void serialize(serializer& s, everything& r)
        {
            serialize(s, "f", r.f);
            serialize(s, "d", r.d);
            serialize(s, "i", r.i);
            serialize(s, "b", r.b);
            serialize(s, "h", r.h);
            serialize(s, "u", r.u);
            serialize(s, "l", r.l);
            serialize(s, "q", r.q);
            serialize(s, "flag", r.flag);
            serialize(s, "text", r.text);
            serialize(s, "wide", r.wide);
            serialize_size(s, "size", r.size);
            serialize_i32_with_default(s, "with_default", r.with_default, 5);
            serialize_optional(s, "optional", r.optional);
            serialize_optional(s, "empty_optional", r.empty_optional);
            serialize(s, "hull", r.hull);
            serialize(s, "position", r.position, true);
            serialize(s, "nested", r.nested);
            serialize_map(s, "grid", r.grid, false);
            serialize_map(s, "names", r.names, true);
            serialize(s, "hulls", r.hulls);
            serialize_with_default(s, "ship", r.ship, ship_id());
            serialize(s, "doubles", r.doubles);
        }
    } // namespace

    TEST(json_writer, write_then_read_round_trips_every_value_type)
    {
        everything value;
        value.f = 3.1415927f;
        value.d = -1.0 / 3.0;
        value.i = -7;
        value.b = 200;
        value.h = 60000;
        value.u = 4000000000u;
        value.l = std::numeric_limits<i64>::min();
        value.q = std::numeric_limits<u64>::max();
        value.flag = true;
        value.text = "say \"hi\"\\\n\x02";
        value.wide = u"w\u00e9\U0001F600";
        value.size = 12;
        value.with_default = 6;
        value.optional = 1e-30f;
        value.hull = hull_class::heavy;
        value.position = {1.0f, -0.0f, 1e-45f};
        value.nested = {{-1, 2}, {}};
        value.grid = {{{1, 2}, cell{{3, 4}}}, {{0, 9}, cell{}}};
        value.names = {{ship_id(4), "four"}, {ship_id(2), "two"}};
        value.hulls = {hull_class::heavy, hull_class::light};
        value.ship = ship_id(11);
        value.doubles = {std::numeric_limits<f64>::max(), std::numeric_limits<f64>::denorm_min(), 0.1 + 0.2};

        const std::string text = velk::testing::write_json_text([&](serializer& s) { serialize(s, "record", value); });
        json_string_reader r(text, true);
        everything read;
        read.with_default = 0;
        read.empty_optional = 1.0;
        serialize(r.get_serializer(), "record", read);
        EXPECT_EQ(r.get_reader().get_errors(), std::vector<std::string>{});
        EXPECT_TRUE(read == value);
        EXPECT_EQ(std::bit_cast<u32>(read.position[1]), 0x80000000u);

        // Writing what was read gives the same text.
        EXPECT_EQ(velk::testing::write_json_text([&](serializer& s) { serialize(s, "record", read); }), text);
    }

    TEST(json_writer, floats_and_doubles_read_back_with_the_same_bits)
    {
        std::mt19937_64 random(20240601);
        std::vector<f32> floats;
        std::vector<f64> doubles;
        while (floats.size() < 20000)
        {
            const f32 f = std::bit_cast<f32>(static_cast<u32>(random()));
            if (std::isfinite(f))
            {
                floats.push_back(f);
            }
            const f64 d = std::bit_cast<f64>(random());
            if (std::isfinite(d))
            {
                doubles.push_back(d);
            }
            // Values with a few decimals, the common case in data files.
            floats.push_back(static_cast<f32>(static_cast<i64>(random() % 2000001) - 1000000) / 1000.0f);
        }
        const std::string text = velk::testing::write_json_text([&](serializer& s) {
            serialize(s, "floats", floats);
            serialize(s, "doubles", doubles);
        });
        json_string_reader r(text, true);
        std::vector<f32> read_floats;
        std::vector<f64> read_doubles;
        serialize(r.get_serializer(), "floats", read_floats);
        serialize(r.get_serializer(), "doubles", read_doubles);
        EXPECT_EQ(r.get_reader().get_error_count(), 0u);
        ASSERT_EQ(read_floats.size(), floats.size());
        ASSERT_EQ(read_doubles.size(), doubles.size());
        for (std::size_t i = 0; i < floats.size(); ++i)
        {
            ASSERT_EQ(std::bit_cast<u32>(read_floats[i]), std::bit_cast<u32>(floats[i])) << floats[i];
        }
        for (std::size_t i = 0; i < doubles.size(); ++i)
        {
            ASSERT_EQ(std::bit_cast<u64>(read_doubles[i]), std::bit_cast<u64>(doubles[i])) << doubles[i];
        }
    }

    TEST(json_writer, text_reaches_the_stream_in_pieces)
    {
        memory_stream output(16);
        {
            json_writer w(output, "big.json", 3);
            EXPECT_EQ(w.get_name(), "big.json");
            w.begin_array("values", 100000, {}, false, false);
            for (u32 i = 0; i < 100000; ++i)
            {
                w.write_u32_element(i);
                if (i == 50000)
                {
                    // More than one piece has reached the stream already.
                    EXPECT_GT(output.get_write_buffer()->size(), 65536u);
                }
            }
            w.end_array();
        }
        const byte_vector* bytes = output.get_write_buffer();
        const std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        EXPECT_TRUE(text.starts_with("{\n    \"version\": 3,\n    \"values\": [\n        0,\n        1,\n"));
        EXPECT_TRUE(text.ends_with("        99999\n    ]\n}"));
    }
} // namespace velk
