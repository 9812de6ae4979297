#include "engine/io/memory_stream.h"
#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serialize.h"
#include "support/handler_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <unordered_map>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using ::testing::HasSubstr;
        using ::testing::IsEmpty;
        using velk::testing::handler_recorder;

        // Reads the text with the body and returns every error line, the
        // final report's (root unused keys) included.
        std::vector<std::string> read_json(std::string text, const std::function<void(serializer&)>& body,
                                           bool report_unused_keys = false)
        {
            json_reader r(std::move(text), "test.json", report_unused_keys);
            r.set_log_errors_only(true);
            {
                serializer s(r);
                body(s);
            }
            const handler_recorder swallow_report(error_handler_result::skip, true);
            r.report_errors();
            return r.get_errors();
        }

        enum class size_class : u32
        {
            small,
            medium,
            large,
            count,
        };

        std::string_view to_string(size_class value)
        {
            constexpr std::string_view names[] = {"small", "medium", "large", "???"};
            return names[std::min<u32>(static_cast<u32>(value), 3)];
        }

        // A float's or double's bits in hexadecimal, all digits.
        template <typename T> std::string json_number_bits_text(T value)
        {
            if constexpr (sizeof(T) == 8)
            {
                return fmt::format("{:016x}", std::bit_cast<u64>(value));
            }
            else
            {
                return fmt::format("{:08x}", std::bit_cast<u32>(value));
            }
        }

        struct weapon
        {
            f32 damage = 0.0f;
            size_class size = size_class::small;
        };

        void serialize(serializer& s, weapon& record)
        {
            serialize(s, "damage", record.damage);
            serialize(s, "size", record.size);
        }
    } // namespace

    TEST(json_reader, parse_failures_become_one_error_line)
    {
        struct case_row
        {
            std::string text;
            std::string error;
        };
        const case_row cases[] = {
            {"", "json parsing failed!\nThe document is empty.\nline=0\noffset=0"},
            // The line counts the newlines before the byte ahead of the offset.
            {"{\n\"a\": 1,\n}", "json parsing failed!\nMissing a name for object member.\nline=1\noffset=10"},
            {"{\"a\": [1,]}", "json parsing failed!\nInvalid value.\nline=0\noffset=9"},
            {"{\"a\": 1 \"b\": 2}",
             "json parsing failed!\nMissing a comma or '}' after an object member.\nline=0\noffset=8"},
            {"// note\n{}", "json parsing failed!\nInvalid value.\nline=0\noffset=0"},
            {"{} {}",
             "json parsing failed!\nThe document root must not be followed by other values.\nline=0\noffset=3"},
            {"{\"a\": nan}", "json parsing failed!\nInvalid value.\nline=0\noffset=7"},
            {"{\"a\": \"\\ud800\"}",
             "json parsing failed!\nThe surrogate pair in string is invalid.\nline=0\noffset=7"},
            {"{\"a\": \"\\x\"}", "json parsing failed!\nInvalid escape character in string.\nline=0\noffset=7"},
            // Cut short: the offset is the end of the text, and no assertion.
            {"{\n\"a\": [1,\n", "json parsing failed!\nInvalid value.\nline=1\noffset=11"},
            {" \n ", "json parsing failed!\nThe document is empty.\nline=1\noffset=3"},
            {"[1, 2]", "json root must be an object."},
            {"\"text\"", "json root must be an object."},
        };
        for (const case_row& row : cases)
        {
            SCOPED_TRACE(row.text);
            u32 version = 1;
            const auto errors = read_json(row.text, [&](serializer& s) {
                reader& r = s.get_reader();
                version = r.get_version();
                // Every later operation is silently ignored.
                i32 value = 5;
                r.begin_object("o");
                r.read_i32("a", value);
                r.end_object();
                u64 size = 0;
                r.begin_array("l", size, {}, false);
                r.read_i32_element(value);
                r.end_array();
                EXPECT_EQ(value, 5);
            });
            EXPECT_THAT(errors, ElementsAre(row.error));
            EXPECT_EQ(version, 0u);
        }
    }

    TEST(json_reader, deep_nesting_parses_without_exhausting_the_stack)
    {
        const std::string text = "{\"a\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
        const auto errors = read_json(text, [](serializer&) {});
        EXPECT_THAT(errors, IsEmpty());
    }

    TEST(json_reader, version_member)
    {
        struct case_row
        {
            std::string text;
            u32 version;
            std::vector<std::string> errors;
        };
        const case_row cases[] = {
            {"{\"version\": 3}", 3, {}},
            {"{\"version\": \"3\"}", 4294967295, {"value is not of expected type. key=version expected_type=int_type"}},
            {"{}", 0, {}},
        };
        for (const case_row& row : cases)
        {
            u32 version = 1;
            const auto errors = read_json(
                row.text, [&](serializer& s) { version = s.get_reader().get_version(); }, true);
            EXPECT_EQ(version, row.version);
            EXPECT_EQ(errors, row.errors);
        }
    }

    TEST(json_reader, values_of_the_wrong_type_or_range_keep_the_field)
    {
        struct case_row
        {
            std::string value;
            std::function<std::string(serializer&)> read;
            std::string result;
            std::string error;
        };
        const auto keyed = [](auto initial) {
            return [initial](serializer& s) {
                auto value = initial;
                serialize(s, "v", value);
                return fmt::format("{}", value);
            };
        };
        const case_row cases[] = {
            {"7", keyed(i32{1}), "7", ""},
            {"1.0", keyed(i32{1}), "1", "value is not of expected type. key=v expected_type=int_type"},
            {"3000000000", keyed(i32{1}), "1", "value is not of expected type. key=v expected_type=int_type"},
            {"-2147483648", keyed(i32{1}), "-2147483648", ""},
            {"1", keyed(f32{2}), "1", ""},
            {"1e3", keyed(f32{2}), "1000", ""},
            {"1e300", keyed(f32{2}), "2", "value out of range. key=v value=1e+300 max_value=3.4028235e+38"},
            {"3.4028235e38", keyed(f32{2}), "3.4028235e+38", ""},
            {"1e300", keyed(f64{2}), "1e+300", ""},
            {"\"1\"", keyed(f64{2}), "2", "value is not of expected type. key=v expected_type=number_type"},
            {"255", keyed(u8{1}), "255", ""},
            {"256", keyed(u8{1}), "1", "value out of range. key=v value=256 max_value=255"},
            {"-1", keyed(u8{1}), "1", "value is not of expected type. key=v expected_type=uint_type"},
            {"70000", keyed(u16{1}), "1", "value out of range. key=v value=70000 max_value=65535"},
            {"4294967295", keyed(u32{1}), "4294967295", ""},
            {"4294967296", keyed(u32{1}), "1", "value is not of expected type. key=v expected_type=uint_type"},
            {"-9223372036854775808", keyed(i64{1}), "-9223372036854775808", ""},
            {"9223372036854775808", keyed(i64{1}), "1",
             "value is not of expected type. key=v expected_type=int64_type"},
            {"18446744073709551615", keyed(u64{1}), "18446744073709551615", ""},
            {"-1", keyed(u64{1}), "1", "value is not of expected type. key=v expected_type=uint64_type"},
            {"true", keyed(false), "true", ""},
            {"1", keyed(false), "false", "value is not of expected type. key=v expected_type=bool_type"},
            {"\"a\\u0000b\"", keyed(std::string("x")), "a", ""},
            {"1", keyed(std::string("x")), "x", "value is not of expected type. key=v expected_type=string_type"},
            {"null", keyed(std::string("x")), "x", "value is not of expected type. key=v expected_type=string_type"},
            {"[1]", keyed(weapon{}.damage), "0", "value is not of expected type. key=v expected_type=number_type"},
        };
        for (const case_row& row : cases)
        {
            SCOPED_TRACE(row.value);
            std::string result;
            const auto errors = read_json("{\"v\": " + row.value + "}", [&](serializer& s) { result = row.read(s); });
            EXPECT_EQ(result, row.result);
            if (row.error.empty())
            {
                EXPECT_THAT(errors, IsEmpty());
            }
            else
            {
                EXPECT_THAT(errors, ElementsAre(row.error));
            }
        }
    }

    TEST(json_reader, elements_of_the_wrong_type_or_range_keep_the_field)
    {
        std::vector<std::string> values;
        const auto errors =
            read_json("{\"l\": [1, -1, 256, 1.5, 18446744073709551615, \"s\", true, 1e39, 2]}", [&](serializer& s) {
                reader& r = s.get_reader();
                u64 size = 0;
                r.begin_array("l", size, {}, false);
                EXPECT_EQ(size, 9u);
                i32 a = 0;
                u32 b = 0;
                u8 c = 0;
                f64 d = 0;
                i64 e = 0;
                std::string f;
                bool g = false;
                f32 h = 0;
                u16 i = 0;
                r.read_i32_element(a);
                r.read_u32_element(b);
                r.read_u8_element(c);
                r.read_double_element(d);
                r.read_i64_element(e);
                r.read_string_element(f);
                r.read_bool_element(g);
                r.read_float_element(h);
                r.read_u16_element(i);
                u64 past_the_end = 0;
                r.read_u64_element(past_the_end);
                r.end_array();
                values = {fmt::format("{}", a), fmt::format("{}", b), fmt::format("{}", c),
                          fmt::format("{}", d), fmt::format("{}", e), f,
                          fmt::format("{}", g), fmt::format("{}", h), fmt::format("{}", i)};
            });
        EXPECT_THAT(values, ElementsAre("1", "0", "0", "1.5", "-1", "s", "true", "0", "2"));
        EXPECT_THAT(errors, ElementsAre("[l[2]] value is not of expected type. index=1 expected_type=uint_type",
                                        "[l[3]] value out of range. index=2 value=256 max_value=255",
                                        "[l[8]] value out of range. index=7 value=1e+39 max_value=3.4028235e+38",
                                        "[l[10]] array value out of bounds. index=9"));
    }

    TEST(json_reader, error_paths_name_the_place)
    {
        std::vector<weapon> weapons;
        const auto errors =
            read_json("{\"weapons\": [{\"damage\": 2, \"size\": \"large\"}, {\"damage\": \"x\", \"size\": \"Large\"}]}",
                      [&](serializer& s) { serialize(s, "weapons", weapons); });
        ASSERT_EQ(weapons.size(), 2u);
        EXPECT_EQ(weapons[0].damage, 2.0f);
        EXPECT_EQ(weapons[0].size, size_class::large);
        // An unknown name keeps the value.
        EXPECT_EQ(weapons[1].size, size_class::small);
        EXPECT_THAT(errors,
                    ElementsAre("[weapons[2].] value is not of expected type. key=damage expected_type=number_type",
                                "[weapons[2].] failed to parse \"Large\". key=size"));
    }

    TEST(json_reader, missing_objects_report_each_field_read_inside)
    {
        weapon value;
        const auto errors = read_json("{\"other\": 1, \"scalar\": 2}", [&](serializer& s) {
            serialize(s, "main", value);
            serialize(s, "scalar", value);
        });
        EXPECT_THAT(errors, ElementsAre("key not found : 'main'",
                                        "[main] expected 'main' to be an object to read key: 'damage'",
                                        "[main] expected 'main' to be an object to read key: 'size'",
                                        "value is not of expected type. key=scalar expected_type=object_type",
                                        "[scalar] expected 'scalar' to be an object to read key: 'damage'",
                                        "[scalar] expected 'scalar' to be an object to read key: 'size'"));
    }

    TEST(json_reader, fixed_size_arrays_check_their_length)
    {
        std::array<i32, 3> values{9, 9, 9};
        std::pair<u64, u64> pair{7, 7};
        const auto errors = read_json("{\"p\": [1, 2], \"q\": [[1, 2, 3]]}", [&](serializer& s) {
            serialize(s, "p", values);
            begin_fixed_size_array(s, "q", 1);
            serialize_element(s, pair);
            end_array(s);
        });
        EXPECT_THAT(values, ElementsAre(1, 2, 9));
        EXPECT_EQ(pair, (std::pair<u64, u64>{1, 2}));
        EXPECT_THAT(errors, ElementsAre("static array size mismatch. key=p expected_size=3 actual_size=2",
                                        "[p[3]] array value out of bounds. index=2",
                                        "[q[1]] static array size mismatch. expected_size=2 actual_size=3"));
    }

    TEST(json_reader, unused_keys_are_reported_when_their_object_closes)
    {
        i32 a = 0;
        const auto errors = read_json(
            "{\"a\": 1, \"b\": 2, \"o\": {\"x\": 1, \"y\": 2, \"z\": 3}}",
            [&](serializer& s) {
                serialize(s, "a", a);
                s.get_reader().begin_object("o");
                serialize(s, "y", a);
                s.get_reader().end_object();
            },
            true);
        EXPECT_THAT(errors, ElementsAre("[o] unused keys : [ x, z ]", "unused keys : [ b ]"));

        // Without the option nothing is said, and presence tests use no key.
        const auto quiet = read_json("{\"a\": 1, \"b\": 2}", [&](serializer& s) {
            bool present = false;
            s.get_reader().read_presence("b", present);
            EXPECT_TRUE(present);
        });
        EXPECT_THAT(quiet, IsEmpty());
    }

    TEST(json_reader, reading_a_key_twice_is_a_developer_alert)
    {
        handler_recorder recorder;
        i32 value = 0;
        const auto errors = read_json("{\"a\": 1}", [&](serializer& s) {
            serialize(s, "a", value);
            serialize(s, "a", value);
        });
        EXPECT_EQ(value, 1);
        EXPECT_THAT(recorder.alert_texts(), ElementsAre("duplicate key begin serialized : a"));
        EXPECT_THAT(errors, ElementsAre("value is not of expected type. key=a expected_type=int_type"));
    }

    TEST(json_reader, report_is_made_once_with_the_source_name)
    {
        handler_recorder recorder;
        {
            json_reader r(std::string("{\"a\": \"x\"}"), "x.json", false);
            serializer s(r);
            i32 a = 0;
            i32 b = 0;
            serialize(s, "a", a);
            serialize(s, "b", b);
            EXPECT_EQ(r.get_error_count(), 2u);
            EXPECT_EQ(r.get_current_path(), "x.json : ");
            r.report_errors();
            r.report_errors();
            // Later errors are still counted but not reported again.
            serialize(s, "c", b);
            EXPECT_EQ(r.get_error_count(), 2u);
        }
        EXPECT_THAT(recorder.alert_texts(), ElementsAre("json read errors in 'x.json'.\n\n"
                                                        "value is not of expected type. key=a expected_type=int_type\n"
                                                        "key not found : 'b'"));
    }

    TEST(json_reader, destruction_reports_and_unbalanced_scopes_are_caught)
    {
        handler_recorder recorder;
        {
            json_reader r(std::string("{\"o\": {}}"), "y.json", false);
            r.begin_object("o");
            // Closing more than was opened never closes the root.
            r.end_object();
            r.end_object();
            r.begin_object("p");
            EXPECT_EQ(r.read_bytes().data_size, 0u);
        }
        EXPECT_THAT(recorder.assert_texts(),
                    ElementsAre("_scope_stack.size() > 1", "false", "_scope_stack.size() == 1"));
        EXPECT_THAT(recorder.alert_texts(), ElementsAre("json read errors in 'y.json'.\n\n"
                                                        "key not found : 'p'"));
    }

    TEST(json_reader, helpers_read_json_text)
    {
        i32 with_default = 0;
        std::optional<f32> optional = 3.0f;
        std::vector<i32> limited = {1};
        std::unordered_map<u32, std::string> map;
        std::u16string wide;
        std::string name;
        i64 signed_element = 0;
        const auto errors = read_json(
            "{\"limited\": [1,2,3,4,5,6,7,8,9,10,11,12], \"map\": [[3, \"a\"], [3, \"b\"], [4, \"c\"]], "
            "\"wide\": \"\xc3\xa9\xf0\x9f\x98\x80\", \"name\": \"q\\\"\\\\\\n\", \"i64\": [18446744073709551615]}",
            [&](serializer& s) {
                serialize_i32_with_default(s, "with_default", with_default, 5);
                serialize_optional(s, "optional", optional);
                serialize_vector(s, "limited", limited, {}, 10);
                serialize_map(s, "map", map, true);
                serialize(s, "wide", wide);
                serialize(s, "name", name);
                begin_fixed_size_array(s, "i64", 1);
                serialize_element(s, signed_element);
                end_array(s);
            });
        EXPECT_EQ(with_default, 5);
        EXPECT_FALSE(optional.has_value());
        EXPECT_THAT(limited, IsEmpty());
        EXPECT_EQ(map, (std::unordered_map<u32, std::string>{{3, "a"}, {4, "c"}}));
        EXPECT_EQ(wide, std::u16string(u"\u00e9\U0001F600"));
        EXPECT_EQ(name, "q\"\\\n");
        EXPECT_EQ(signed_element, -1);
        EXPECT_THAT(errors, ElementsAre("[limited[0]] size overflow. key=limited expected_size=10 actual_size=12",
                                        "[map[2].[1]] duplicate key in map. map=map duplicate_key=3"));
    }

    TEST(json_reader, reads_streams_and_text_in_memory)
    {
        const std::string text = "{\"version\": 2, \"a\": 4}";
        auto bytes = std::make_unique<u8[]>(text.size());
        std::memcpy(bytes.get(), text.data(), text.size());
        memory_stream input(std::move(bytes), text.size());
        json_reader from_stream(input, "s.json", false);
        EXPECT_EQ(from_stream.get_version(), 2u);
        EXPECT_EQ(from_stream.get_name(), "s.json");
        from_stream.report_errors();

        handler_recorder recorder(error_handler_result::skip, true);
        {
            json_string_reader in_memory(text.substr(0, 14), true);
            EXPECT_EQ(in_memory.get_reader().get_name(), "deserialization_wrapper");
            EXPECT_EQ(in_memory.get_reader().get_error_count(), 1u);
        }
        EXPECT_THAT(recorder.alert_texts(), IsEmpty());
        EXPECT_THAT(recorder.log_texts(),
                    ElementsAre("json read errors in 'deserialization_wrapper'.\n\njson parsing failed!\n"
                                "Missing a name for object member.\nline=0\noffset=14"));
    }

    TEST(json_reader, number_texts_read_as_the_correctly_rounded_double)
    {
        // Values from Python's float(); an empty error means the read succeeds.
        struct case_row
        {
            std::string text;
            u64 double_bits;
            std::string error;
        };
        const std::string max_error = "[o] value out of range. key=v value={} max_value=1.7976931348623157e+308";
        const case_row cases[] = {
            // A long mantissa far below the range reads as zero of its sign.
            {"1.444444444444444444e-331", 0, ""},
            {"-1.2345678901234567e-330", 0x8000000000000000, ""},
            {"1e-400", 0, ""},
            // Zero with any exponent, also one the parser once refused.
            {"0e226", 0, ""},
            {"-0e100", 0x8000000000000000, ""},
            {"0E397", 0, ""},
            {"-0.0", 0x8000000000000000, ""},
            // An integer text is an integer: "-0" is the integer 0.
            {"-0", 0, ""},
            // Beyond the range: an error naming the key, the field untouched.
            {"2000000000000000000000048e287", 0x4000000000000000, fmt::format(fmt::runtime(max_error), "inf")},
            {"-1e309", 0x4000000000000000, fmt::format(fmt::runtime(max_error), "-inf")},
            {"1" + std::string(400, '0'), 0x4000000000000000, fmt::format(fmt::runtime(max_error), "inf")},
            {"1.7976931348623159e308", 0x4000000000000000, fmt::format(fmt::runtime(max_error), "inf")},
            // Edges that stay in the range.
            {"1.7976931348623158e308", 0x7fefffffffffffff, ""},
            {"1" + std::string(400, '0') + "e-390", 0x4202a05f20000000, ""},
            {"0." + std::string(400, '0') + "1e400", 0x3fb999999999999a, ""},
            {"2.4703282292062328e-324", 1, ""},
            {"2.4703282292062327e-324", 0, ""},
            {"9007199254740993", 0x4340000000000000, ""},
            {"18446744073709551616", 0x43f0000000000000, ""},
            {"-9223372036854775809", 0xc3e0000000000000, ""},
        };
        for (const case_row& row : cases)
        {
            SCOPED_TRACE(row.text);
            f64 value = 2.0;
            const auto errors = read_json("{\"o\": {\"v\": " + row.text + "}}", [&](serializer& s) {
                begin_object(s, "o");
                serialize(s, "v", value);
                end_object(s);
            });
            EXPECT_EQ(std::bit_cast<u64>(value), row.double_bits) << value;
            if (row.error.empty())
            {
                EXPECT_THAT(errors, IsEmpty());
            }
            else
            {
                EXPECT_THAT(errors, ElementsAre(row.error));
            }
        }
    }

    TEST(json_reader, out_of_range_numbers_are_errors_for_every_field_type)
    {
        f32 single = 2.0f;
        i32 integer = 3;
        u64 wide = 4;
        const auto errors = read_json("{\"f\": 1e309, \"i\": -1e400, \"u\": 1e400, \"g\": 1e39}", [&](serializer& s) {
            serialize(s, "f", single);
            serialize(s, "i", integer);
            serialize(s, "u", wide);
            serialize(s, "g", single);
        });
        EXPECT_EQ(single, 2.0f);
        EXPECT_EQ(integer, 3);
        EXPECT_EQ(wide, 4u);
        EXPECT_THAT(errors, ElementsAre("value out of range. key=f value=inf max_value=3.4028235e+38",
                                        "value is not of expected type. key=i expected_type=int_type",
                                        "value is not of expected type. key=u expected_type=uint64_type",
                                        "value out of range. key=g value=1e+39 max_value=3.4028235e+38"));
    }

    TEST(json_reader, generated_number_texts_match_values_worked_out_apart)
    {
        // Each line: the text, the double's bits and the float's bits (or
        // "range" where the text lies beyond that type), from Python's float()
        // by make_json_number_cases.py beside this file.
        std::ifstream file(VELK_PROJECT_DIR "/tests/engine/serialization/readers/json_number_cases.txt");
        ASSERT_TRUE(file.is_open());
        struct number_case
        {
            std::string text;
            std::string double_bits;
            std::string float_bits;
        };
        std::vector<number_case> cases;
        std::string text = "{\"v\": [";
        for (number_case row; file >> row.text >> row.double_bits >> row.float_bits;)
        {
            text += (cases.empty() ? "" : ", ") + row.text;
            cases.push_back(row);
        }
        text += "]}";
        ASSERT_GT(cases.size(), 5000u);

        const auto check_all = [&](auto sentinel, auto expected_bits_of) {
            using value_type = decltype(sentinel);
            json_reader r(text, "numbers.json", false);
            r.set_log_errors_only(true);
            u64 size = 0;
            r.begin_array("v", size, {}, false);
            ASSERT_EQ(size, cases.size());
            u64 mismatches = 0;
            for (const number_case& row : cases)
            {
                value_type value = sentinel;
                const u64 error_count = r.get_error_count();
                if constexpr (std::is_same_v<value_type, f64>)
                {
                    r.read_double_element(value);
                }
                else
                {
                    r.read_float_element(value);
                }
                const std::string& expected = expected_bits_of(row);
                const bool is_refused = r.get_error_count() != error_count;
                // A refused value leaves the field as it was.
                const std::string read_bits =
                    is_refused && json_number_bits_text(value) == json_number_bits_text(sentinel)
                        ? std::string("range")
                        : json_number_bits_text(value);
                if (read_bits != expected)
                {
                    ADD_FAILURE() << row.text << " read as " << read_bits << ", expected " << expected;
                    if (++mismatches == 10)
                    {
                        break;
                    }
                }
            }
            r.end_array();
            const handler_recorder swallow_report(error_handler_result::skip, true);
            r.report_errors();
        };
        check_all(f64{2.0}, [](const number_case& row) -> const std::string& { return row.double_bits; });
        check_all(f32{2.0f}, [](const number_case& row) -> const std::string& { return row.float_bits; });
    }

    TEST(json_reader, a_duplicated_key_always_reads_its_first_member_and_is_warned_once)
    {
        struct case_row
        {
            std::string what;
            std::function<i32(reader&)> read;
        };
        const auto read_a = [](reader& r) {
            i32 a = 0;
            r.read_i32("a", a);
            return a;
        };
        const case_row cases[] = {
            {"a first", read_a},
            {"b, then a",
             [&](reader& r) {
                 i32 b = 0;
                 r.read_i32("b", b);
                 return read_a(r);
             }},
            {"presence of a, then a",
             [&](reader& r) {
                 bool present = false;
                 r.read_presence("a", present);
                 return present ? read_a(r) : -1;
             }},
        };
        // Small objects search from the last key read, large ones by name.
        std::string large_members;
        for (int i = 0; i < 30; ++i)
        {
            large_members += fmt::format(", \"k{}\": {}", i, i);
        }
        for (const std::string& extra : {std::string(), large_members})
        {
            for (const case_row& row : cases)
            {
                SCOPED_TRACE(row.what + (extra.empty() ? " (small)" : " (large)"));
                handler_recorder recorder(error_handler_result::skip, true);
                i32 value = 0;
                const auto errors = read_json(
                    "{\"o\": {\"a\": 1, \"b\": 2, \"a\": 3, \"b\": 4, \"a\": 5" + extra + "}}",
                    [&](serializer& s) {
                        begin_object(s, "o");
                        value = row.read(s.get_reader());
                        end_object(s);
                    },
                    true);
                EXPECT_EQ(value, 1);
                // Later duplicates are not unused keys: the warning said it.
                for (const std::string& error : errors)
                {
                    EXPECT_THAT(error, ::testing::Not(HasSubstr(" a,"))) << error;
                }
                std::vector<std::string> warnings;
                for (const std::string& line : recorder.log_texts())
                {
                    if (line.starts_with("WARNING"))
                    {
                        warnings.push_back(line);
                    }
                }
                EXPECT_THAT(warnings, ElementsAre("WARNING: duplicate keys in 'test.json : o' : a, b; the first of "
                                                  "each is read"));
            }
        }
    }
} // namespace velk
