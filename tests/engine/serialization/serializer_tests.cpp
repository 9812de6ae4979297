#include "engine/serialization/serialize.h"
#include "support/handler_recorder.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <unordered_map>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAre;
        using velk::testing::handler_recorder;
        using velk::testing::recording_writer;
        using velk::testing::scripted_reader;
        using fail = scripted_reader::fail;

        enum class quality : u32
        {
            low,
            medium,
            high,
            count,
        };

        std::string_view to_string(quality value)
        {
            switch (value)
            {
            case quality::low:
                return "low";
            case quality::medium:
                return "medium";
            case quality::high:
                return "high";
            default:
                return "???";
            }
        }

        struct part
        {
            i32 id = 0;
            std::string name;
            friend bool operator==(const part&, const part&) = default;
        };

        void serialize(serializer& s, part& record)
        {
            serialize(s, "id", record.id);
            serialize(s, "name", record.name);
        }

        struct assembly
        {
            part main;
            std::vector<part> parts;
            std::array<f32, 3> position{};
            quality grade = quality::low;
        };

        void serialize(serializer& s, assembly& record)
        {
            serialize(s, "main", record.main);
            serialize(s, "parts", record.parts);
            serialize(s, "position", record.position, true);
            serialize(s, "grade", record.grade);
        }
    } // namespace

    TEST(serializer, record_fields_write_in_order_as_objects_elements_and_arrays)
    {
        assembly value;
        value.main = {1, "hull"};
        value.parts = {{2, "engine"}};
        value.position = {1.0f, 2.0f, 3.0f};
        value.grade = quality::high;

        recording_writer w;
        {
            serializer s(w);
            serialize(s, "assembly", value);
        }
        EXPECT_THAT(w.calls,
                    ElementsAre("begin_object assembly", "begin_object main", "i32 id 1", "string name hull",
                                "end_object", "begin_array parts size=1 compression=0 fixed=false single_line=false",
                                "begin_element_object", "i32 id 2", "string name engine", "end_element_object",
                                "end_array", "begin_array position size=3 compression=0 fixed=true single_line=true",
                                "float_element 1", "float_element 2", "float_element 3", "end_array",
                                "string grade high", "end_object"));
    }

    TEST(serializer, with_default_writes_presence_and_value_only_when_different)
    {
        struct case_row
        {
            f32 value;
            bool written;
        };
        const case_row cases[] = {
            {5.0f, false},
            {6.0f, true},
            {-0.0f, false}, // -0 == +0 by the ordered comparison
            {std::numeric_limits<f32>::quiet_NaN(), false},
        };
        for (const case_row& row : cases)
        {
            recording_writer w;
            serializer s(w);
            f32 value = row.value;
            serialize_float_with_default(s, "f", value, row.value == 0.0f ? 0.0f : 5.0f);
            if (row.written)
            {
                EXPECT_THAT(w.calls, ElementsAre("presence f true", fmt::format("float f {}", row.value)));
            }
            else
            {
                EXPECT_THAT(w.calls, ElementsAre("presence f false"));
            }
        }

        recording_writer w;
        serializer s(w);
        std::string text = "abc";
        serialize_string_with_default(s, "t", text, "abc");
        part record{1, "x"};
        serialize_with_default(s, "p", record, part{1, "x"});
        record.name = "y";
        serialize_with_default(s, "p", record, part{1, "x"});
        u64 size = 3;
        serialize_size_with_default(s, "n", size, 0);
        EXPECT_THAT(w.calls, ElementsAre("presence t false", "presence p false", "presence p true", "begin_object p",
                                         "i32 id 1", "string name y", "end_object", "presence n true", "size n 3"));
    }

    TEST(serializer, with_default_reading_takes_the_default_when_absent)
    {
        scripted_reader r({false, true, i64{7}, false});
        serializer s(r);
        i32 a = 1;
        i32 b = 1;
        serialize_i32_with_default(s, "a", a, 5);
        serialize_i32_with_default(s, "b", b, 5);
        quality grade = quality::high;
        serialize_with_default(s, "grade", grade, quality::medium);
        EXPECT_EQ(a, 5);
        EXPECT_EQ(b, 7);
        EXPECT_EQ(grade, quality::medium);
        EXPECT_TRUE(r.errors.empty());
    }

    TEST(serializer, optional_values_follow_their_presence)
    {
        recording_writer w;
        {
            serializer s(w);
            std::optional<f32> empty;
            std::optional<i32> filled = 4;
            std::optional<u64> size = 9;
            serialize_optional_float(s, "e", empty);
            serialize_optional_i32(s, "f", filled);
            serialize_optional_size(s, "n", size);
        }
        EXPECT_THAT(w.calls,
                    ElementsAre("presence e false", "presence f true", "i32 f 4", "presence n true", "size n 9"));

        scripted_reader r({false, true, fail{}});
        serializer s(r);
        std::optional<f32> absent = 2.0f;
        std::optional<i32> failed = 3;
        serialize_optional(s, "a", absent);
        serialize_optional(s, "b", failed);
        EXPECT_FALSE(absent.has_value());
        // A present value is read into a fresh zero value.
        ASSERT_TRUE(failed.has_value());
        EXPECT_EQ(*failed, 0);

        // Whatever the reading records by address (entity-pointer fix-ups)
        // must name the value that stays in the optional.
        scripted_reader placed({true, i64{6}});
        serializer p(placed);
        std::optional<i32> held;
        const i32* read_at = nullptr;
        detail::serialize_optional_using(p, "c", held, [&](serializer& s, std::string_view key, i32& value) {
            read_at = &value;
            serialize(s, key, value);
        });
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(read_at, &*held);
        EXPECT_EQ(*held, 6);
    }

    TEST(serializer, vector_size_overflow_leaves_it_empty)
    {
        scripted_reader r({i64{12}});
        serializer s(r);
        std::vector<i32> values = {1, 2};
        serialize_vector(s, "list", values, {}, 10);
        EXPECT_TRUE(values.empty());
        EXPECT_THAT(r.errors, ElementsAre("size overflow. key=list expected_size=10 actual_size=12"));
        EXPECT_THAT(r.calls, ElementsAre("begin_array list fixed=false", "list", "end_array"));

        scripted_reader nested({i64{3}});
        serializer n(nested);
        std::vector<std::vector<u64>> grid;
        begin_fixed_size_array(n, "grid", 1);
        serialize_vector_element(n, grid.emplace_back(), {}, 2);
        end_array(n);
        EXPECT_THAT(nested.errors, ElementsAre("size overflow. expected_size=2 actual_size=3"));
    }

    TEST(serializer, vector_reads_elements_in_place)
    {
        scripted_reader r({i64{2}, i64{1}, std::string("a"), i64{2}, std::string("b")});
        serializer s(r);
        std::vector<part> parts = {{9, "old"}};
        serialize(s, "parts", parts);
        EXPECT_THAT(parts, ElementsAre(part{1, "a"}, part{2, "b"}));
        EXPECT_EQ(r.remaining(), 0u);
    }

    TEST(serializer, positional_reader_stops_a_vector_at_the_first_error)
    {
        // A count of four billion from damaged data: reading stops at the
        // first element that fails and never reserves for the whole count.
        scripted_reader r({i64{4000000000}, i64{1}, i64{2}, fail{}, i64{4}});
        serializer s(r);
        std::vector<u64> values;
        serialize(s, "values", values);
        EXPECT_THAT(values, ElementsAre(1u, 2u, 0u));
        EXPECT_LE(values.capacity(), 65536u / sizeof(u64));
        EXPECT_THAT(r.errors, ElementsAre("fail"));
        EXPECT_EQ(r.remaining(), 1u);

        // A reader that can resume reads every element.
        scripted_reader keyed({i64{3}, i64{1}, fail{}, i64{3}}, true);
        serializer k(keyed);
        serialize(k, "values", values);
        EXPECT_THAT(values, ElementsAre(1u, 0u, 3u));
    }

    TEST(serializer, map_writes_entries_in_key_order)
    {
        std::unordered_map<u32, part> map = {{7, {7, "g"}}, {3, {3, "c"}}, {5, {5, "e"}}};
        recording_writer w;
        serializer s(w);
        serialize_map(s, "m", map, true);
        EXPECT_THAT(w.calls, ElementsAre("begin_array m size=3 compression=0 fixed=false single_line=false",
                                         "begin_array_element size=2 fixed=true single_line=true", "u32_element 3",
                                         "begin_element_object", "i32 id 3", "string name c", "end_element_object",
                                         "end_array_element", "begin_array_element size=2 fixed=true single_line=true",
                                         "u32_element 5", "begin_element_object", "i32 id 5", "string name e",
                                         "end_element_object", "end_array_element",
                                         "begin_array_element size=2 fixed=true single_line=true", "u32_element 7",
                                         "begin_element_object", "i32 id 7", "string name g", "end_element_object",
                                         "end_array_element", "end_array"));
    }

    TEST(serializer, map_reading_keeps_the_first_of_duplicate_keys)
    {
        scripted_reader r({i64{3}, i64{3}, std::string("first"), i64{3}, i64{4}, std::string("other")}, true);
        serializer s(r);
        std::map<u32, std::string> map = {{1, "stale"}};
        serialize_map(s, "names", map, true);
        EXPECT_THAT(map, ElementsAre(std::pair<const u32, std::string>{3, "first"},
                                     std::pair<const u32, std::string>{4, "other"}));
        EXPECT_THAT(r.errors, ElementsAre("duplicate key in map. map=names duplicate_key=3"));

        std::map<std::pair<u64, u64>, u64> grid;
        scripted_reader pairs({i64{2}, i64{1}, i64{2}, i64{10}, i64{1}, i64{2}}, true);
        serializer p(pairs);
        serialize_map(p, "grid", grid, false);
        EXPECT_THAT(pairs.errors, ElementsAre("duplicate key in map. map=grid duplicate_key=1, 2"));
    }

    TEST(serializer, enumerations_by_name)
    {
        struct case_row
        {
            scripted_reader::answer text;
            quality expected;
            bool result;
            std::vector<std::string> errors;
        };
        const case_row cases[] = {
            {std::string("medium"), quality::medium, true, {}},
            {std::string("Medium"), quality::high, false, {"failed to parse \"Medium\". key=q"}},
            {std::string(""), quality::high, false, {"failed to parse \"\". key=q"}},
            {std::string("???"), quality::high, false, {"failed to parse \"???\". key=q"}},
            {fail{}, quality::high, false, {"fail"}},
        };
        for (const case_row& row : cases)
        {
            scripted_reader r({row.text});
            serializer s(r);
            quality value = quality::high;
            EXPECT_EQ(serialize_enum_by_name(s, "q", value), row.result);
            EXPECT_EQ(value, row.expected);
            EXPECT_EQ(r.errors, row.errors);
        }

        scripted_reader elements({std::string("low"), std::string("Low")});
        serializer e(elements);
        quality first = quality::high;
        quality second = quality::high;
        EXPECT_TRUE(serialize_enum_element(e, first));
        EXPECT_FALSE(serialize_enum_element(e, second));
        EXPECT_EQ(first, quality::low);
        EXPECT_EQ(second, quality::high);
        EXPECT_THAT(elements.errors, ElementsAre("failed to parse \"Low\""));

        recording_writer w;
        serializer ws(w);
        quality value = quality::medium;
        std::vector<quality> list = {quality::low, quality::high};
        serialize_enum_by_name(ws, "q", value);
        serialize(ws, "l", list);
        EXPECT_THAT(w.calls,
                    ElementsAre("string q medium", "begin_array l size=2 compression=0 fixed=false single_line=false",
                                "string_element low", "string_element high", "end_array"));
    }

    TEST(serializer, enumerations_by_value)
    {
        scripted_reader r({i64{2}, i64{3}, i64{-1}});
        serializer s(r);
        quality a = quality::low;
        quality b = quality::low;
        quality c = quality::low;
        serialize_enum_by_value(s, "a", a);
        serialize_enum_by_value(s, "b", b);
        serialize_enum_by_value(s, "c", c);
        EXPECT_EQ(a, quality::high);
        EXPECT_EQ(b, quality::low);
        EXPECT_EQ(c, quality::low);
        EXPECT_THAT(r.errors, ElementsAre("enum out of range. key=b value=3", "enum out of range. key=c value=-1"));

        recording_writer w;
        serializer ws(w);
        serialize_enum_by_value(ws, "a", a);
        EXPECT_THAT(w.calls, ElementsAre("i32 a 2"));
    }

    TEST(serializer, sizes_and_fixed_arrays)
    {
        recording_writer w;
        {
            serializer s(w);
            u64 size = 12;
            serialize_size_as_u32(s, "n", size);
            std::pair<u64, u64> coord{4, 5};
            serialize(s, "c", coord);
            std::vector<std::pair<u64, u64>> coords = {{1, 2}};
            serialize(s, "cs", coords);
        }
        EXPECT_THAT(w.calls, ElementsAre("u32 n 12 compression=0",
                                         "begin_array c size=2 compression=0 fixed=true single_line=true",
                                         "u64_element 4", "u64_element 5", "end_array",
                                         "begin_array cs size=1 compression=0 fixed=false single_line=false",
                                         "begin_array_element size=2 fixed=true single_line=true", "u64_element 1",
                                         "u64_element 2", "end_array_element", "end_array"));

        handler_recorder recorder;
        recording_writer big;
        serializer s(big);
        u64 size = u64{1} << 32;
        serialize_size_as_u32(s, "n", size);
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("size <= max_size"));
        EXPECT_THAT(big.calls, ElementsAre("u32 n 4294967295 compression=0"));
    }

    TEST(serializer, typed_ids)
    {
        using unit_id = named_integral<u32, struct unit_id_tag>;
        using player_index = named_integral<u8, struct player_index_tag>;

        recording_writer w;
        {
            serializer s(w);
            unit_id none;
            unit_id id(7);
            player_index player(2);
            std::vector<unit_id> ids = {unit_id(1)};
            serialize_with_default(s, "none", none, unit_id());
            serialize_with_default(s, "id", id, unit_id());
            serialize(s, "player", player);
            serialize(s, "ids", ids);
        }
        EXPECT_THAT(w.calls,
                    ElementsAre("presence none false", "presence id true", "u32 id 7 compression=0", "u8 player 2",
                                "begin_array ids size=1 compression=0 fixed=false single_line=false", "u32_element 1",
                                "end_array"));

        // The "no value" pattern in the data keeps the previous value.
        scripted_reader r({i64{9}, i64{4294967295}, i64{255}});
        serializer s(r);
        unit_id a;
        unit_id b(3);
        player_index c(1);
        serialize(s, "a", a);
        serialize(s, "b", b);
        serialize(s, "c", c);
        EXPECT_EQ(a, unit_id(9));
        EXPECT_EQ(b, unit_id(3));
        EXPECT_EQ(c, player_index(1));

        handler_recorder recorder;
        recording_writer missing;
        serializer m(missing);
        unit_id none;
        serialize(m, "id", none);
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("has_value()"));

        scripted_reader keys({i64{2}, i64{5}, i64{1}, i64{5}, i64{2}}, true);
        serializer k(keys);
        std::unordered_map<unit_id, u32> map;
        serialize_map(k, "by_unit", map, true);
        EXPECT_THAT(keys.errors, ElementsAre("duplicate key in map. map=by_unit duplicate_key=5"));
    }

    TEST(serializer, engine_containers)
    {
        scripted_reader r({i64{3}, i64{2}, i64{3}, i64{4}, i64{5}, i64{6}});
        serializer s(r);
        inplace_vector<i32, 2> limited;
        limited.push_back(9);
        serialize(s, "limited", limited);
        EXPECT_TRUE(limited.empty());
        EXPECT_THAT(r.errors, ElementsAre("size overflow. key=limited expected_size=2 actual_size=3"));
        serialize(s, "fits", limited);
        EXPECT_THAT(limited, ElementsAre(3, 4));
        list<part> parts;
        parts.push_back({1, "old"});
        scripted_reader lr({i64{2}, i64{1}, std::string("a"), i64{2}, std::string("b")});
        serializer ls(lr);
        serialize(ls, "parts", parts);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts.front(), (part{1, "a"}));
        EXPECT_EQ(parts.back(), (part{2, "b"}));

        recording_writer w;
        serializer ws(w);
        serialize(ws, "parts", parts);
        begin_object(ws, "o");
        serialize(ws, "limited", limited);
        end_object(ws);
        EXPECT_THAT(w.calls, ElementsAre("begin_array parts size=2 compression=0 fixed=false single_line=false",
                                         "begin_element_object", "i32 id 1", "string name a", "end_element_object",
                                         "begin_element_object", "i32 id 2", "string name b", "end_element_object",
                                         "end_array", "begin_object o",
                                         "begin_array limited size=2 compression=0 fixed=false single_line=false",
                                         "i32_element 3", "i32_element 4", "end_array", "end_object"));
    }

    TEST(serializer, validation_after_reading)
    {
        scripted_reader r({});
        validate_non_negative(r, "speed", 0.0f);
        validate_non_negative(r, "speed", -1.0f);
        validate_non_negative(r, "mass", std::numeric_limits<f32>::quiet_NaN());
        validate_non_negative_bits(r, "range", 0x80000001u);
        validate_non_negative_bits(r, "scale", 0x3f800000u);
        EXPECT_THAT(r.errors, ElementsAre("'speed' must be >= 0", "'mass' must be >= 0", "'range' must be >= 0"));
    }

    TEST(serializer, params_and_sides_are_checked)
    {
        handler_recorder recorder;
        recording_writer w;
        int params = 0;
        {
            serializer s(w);
            EXPECT_TRUE(s.is_writing());
            EXPECT_FALSE(s.is_reading());
            s.set_params(&params);
            EXPECT_EQ(s.get_params(), &params);
            s.set_params(&params);
            s.clear_params();
            s.clear_params();
            // A misuse reaches an inert reader, never a null one.
            bool present = false;
            s.get_reader().read_presence("x", present);
            EXPECT_FALSE(present);
            s.set_params(&params);
        }
        EXPECT_THAT(recorder.assert_texts(), ElementsAre("_params == nullptr", "_params != nullptr",
                                                         "_reader != nullptr", "_params == nullptr"));
        EXPECT_TRUE(w.calls.empty());
    }
} // namespace velk
