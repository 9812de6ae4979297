#include "engine/utility/named_integral.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::handler_recorder;
        using texts = std::vector<std::string>;

        struct unit_id_tag;
        struct tick_tag;
        using unit_id = named_integral<u32, unit_id_tag>;
        using tick = named_integral<u32, tick_tag>;
        using tier_index = named_integral<i32>;

        template <typename T>
        constexpr bool is_packed_id =
            sizeof(named_integral<T>) == sizeof(T) && std::is_trivially_copyable_v<named_integral<T>>;

        static_assert(is_packed_id<u8> && is_packed_id<u16> && is_packed_id<u32> && is_packed_id<u64>);
        static_assert(is_packed_id<i8> && is_packed_id<i16> && is_packed_id<i32> && is_packed_id<i64>);

        // The tag keeps ids apart; raw integers need an explicit construction.
        static_assert(!std::is_convertible_v<unit_id, tick> && !std::is_constructible_v<tick, unit_id>);
        static_assert(!std::is_convertible_v<u32, unit_id> && !std::is_convertible_v<unit_id, u32>);

        template <typename T> void expect_default_has_no_value(u64 expected_invalid)
        {
            const named_integral<T> id;
            EXPECT_FALSE(id.has_value());
            EXPECT_EQ(static_cast<u64>(id.raw_value()), expected_invalid);
            EXPECT_EQ(static_cast<u64>(named_integral<T>::invalid_value), expected_invalid);
        }
    } // namespace

    TEST(named_integral, invalid_value_is_the_largest_value_of_each_width)
    {
        expect_default_has_no_value<u8>(255u);
        expect_default_has_no_value<u16>(65535u);
        expect_default_has_no_value<u32>(4294967295u);
        expect_default_has_no_value<u64>(18446744073709551615ull);
        expect_default_has_no_value<i8>(127u);
        expect_default_has_no_value<i16>(32767u);
        expect_default_has_no_value<i32>(2147483647u);
        expect_default_has_no_value<i64>(9223372036854775807ull);

        // For signed types -1 is an ordinary value, not the sentinel.
        EXPECT_TRUE(named_integral<i32>(-1).has_value());
        EXPECT_TRUE(named_integral<u8>(0).has_value());
    }

    TEST(named_integral, building_from_the_sentinel_fails)
    {
        handler_recorder recorder;
        const tier_index id(2147483647);
        EXPECT_EQ(recorder.assert_texts(), texts{"value != invalid_value"});
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/utility/named_integral.h");
        EXPECT_FALSE(id.has_value());
    }

    TEST(named_integral, reading_the_value)
    {
        const named_integral<u16> player(9);
        EXPECT_EQ(player.value(), 9u);
        EXPECT_EQ(player.value_as<u64>(), 9u);
        EXPECT_EQ(named_integral<i32>(-3).value_as<i64>(), -3);

        handler_recorder recorder;
        const named_integral<u16> none;
        EXPECT_EQ(none.value(), 65535u);
        EXPECT_EQ(none.value_as<u32>(), 65535u);
        EXPECT_EQ(recorder.assert_texts(), (texts{"has_value()", "has_value()"}));
    }

    TEST(named_integral, index_refuses_ids_without_a_usable_value)
    {
        EXPECT_EQ(named_integral<u8>(254).index(), 254u);
        EXPECT_EQ(named_integral<i32>(0).index(), 0u);

        handler_recorder recorder;
        EXPECT_EQ(named_integral<u8>().index(), named_integral<u8>::invalid_index);
        EXPECT_EQ(named_integral<i32>().index(), named_integral<i32>::invalid_index);
        EXPECT_EQ(named_integral<i32>(-2).index(), named_integral<i32>::invalid_index);
        EXPECT_EQ(recorder.assert_texts(), (texts{"has_value()", "has_value()", "_value >= 0"}));
    }

    TEST(named_integral, equality_compares_raw_values_without_assertions)
    {
        EXPECT_TRUE(unit_id() == unit_id());
        EXPECT_FALSE(unit_id() != unit_id());
        EXPECT_TRUE(unit_id(3) != unit_id());
        EXPECT_TRUE(unit_id(3) == unit_id(3));
        EXPECT_TRUE(unit_id(3) == 3u);
        EXPECT_TRUE(3u == unit_id(3));
        EXPECT_TRUE(unit_id() == 4294967295u);
    }

    TEST(named_integral, ordering_needs_values_on_both_sides)
    {
        EXPECT_TRUE(tick(1) < tick(2));
        EXPECT_TRUE(tick(2) <= tick(2));
        EXPECT_TRUE(tick(3) > tick(2));
        EXPECT_FALSE(tick(1) >= tick(2));
        EXPECT_TRUE(tick(1) < 2u);
        EXPECT_TRUE(2u > tick(1));
        EXPECT_TRUE(named_integral<i32>(-5) < 0);

        struct case_t
        {
            bool (*compare)();
            texts expected;
        };
        const case_t cases[] = {
            {[] { return tick() < tick(1); }, {"has_value()"}},
            {[] { return tick(1) <= tick(); }, {"rhs.has_value()"}},
            {[] { return tick() > tick(); }, {"has_value()", "rhs.has_value()"}},
            {[] { return tick() >= 5u; }, {"has_value()"}},
            {[] { return 5u < tick(); }, {"has_value()"}},
        };
        for (const case_t& c : cases)
        {
            handler_recorder recorder;
            c.compare();
            EXPECT_EQ(recorder.assert_texts(), c.expected);
        }
    }

    TEST(named_integral, prefix_increment_fails_on_stepping_onto_the_sentinel)
    {
        unit_id id(7);
        ++id;
        EXPECT_EQ(id.value(), 8u);

        handler_recorder recorder;
        unit_id last(4294967294u);
        ++last;
        EXPECT_EQ(recorder.assert_texts(), texts{"has_value()"});
        EXPECT_FALSE(last.has_value());

        // Stepping a signed id off its sentinel wraps instead of overflowing.
        recorder.clear();
        named_integral<i32> none;
        ++none;
        EXPECT_EQ(recorder.assert_texts(), texts{"has_value()"});
        EXPECT_EQ(none.raw_value(), -2147483647 - 1);
    }

    TEST(named_integral, wrapping_increment_skips_the_sentinel)
    {
        unit_id id(4294967294u);
        id.wrapping_increment();
        EXPECT_EQ(id.value(), 0u);
        id.wrapping_increment();
        EXPECT_EQ(id.value(), 1u);

        named_integral<u8> small(254);
        small.wrapping_increment();
        EXPECT_EQ(small.value(), 0u);

        handler_recorder recorder;
        unit_id none;
        none.wrapping_increment();
        EXPECT_EQ(recorder.assert_texts(), texts{"has_value()"});
    }

    TEST(named_integral, addition_and_remainder)
    {
        EXPECT_EQ((tick(100) + 25u).value(), 125u);
        EXPECT_EQ(tick(17) % 5u, 2u);
        EXPECT_EQ(named_integral<i32>(-3) + 5, named_integral<i32>(2));

        handler_recorder recorder;
        EXPECT_FALSE((tick(4294967290u) + 5u).has_value());
        EXPECT_EQ(recorder.assert_texts(), texts{"value != invalid_value"});

        recorder.clear();
        (void)(tick() + 1u);
        (void)(tick() % 3u);
        EXPECT_EQ(recorder.assert_texts(), (texts{"has_value()", "has_value()"}));
    }

    TEST(named_integral, hash_is_fnv1a_of_the_stored_bytes)
    {
        // Worked out from the algorithm: FNV-1a 64 over the little-endian bytes.
        EXPECT_EQ(std::hash<unit_id>()(unit_id(1)), 0xad2aca7747985764ull);
        EXPECT_EQ(std::hash<tier_index>()(tier_index()), 0x994ef6653e295fd1ull);
        EXPECT_EQ(std::hash<named_integral<u8>>()(named_integral<u8>(7)), 0xaf63ba4c8601b2c6ull);
        EXPECT_EQ(std::hash<named_integral<u16>>()(named_integral<u16>(0x1234)), 0x7ee9e07b4b1c883ull);
    }

    TEST(named_integral, serves_as_a_map_key)
    {
        std::unordered_map<unit_id, int> by_id{{unit_id(4), 40}, {unit_id(9), 90}};
        ASSERT_TRUE(by_id.contains(unit_id(9)));
        EXPECT_EQ(by_id[unit_id(9)], 90);

        std::map<tick, int> by_tick{{tick(30), 3}, {tick(10), 1}, {tick(20), 2}};
        EXPECT_EQ(by_tick.begin()->first, tick(10));
    }

    TEST(named_integral, formats_as_a_number_or_none)
    {
        EXPECT_EQ(fmt::format("{}", unit_id(42)), "42");
        EXPECT_EQ(fmt::format("{}", unit_id()), "none");
        EXPECT_EQ(fmt::format("{}", named_integral<u8>(200)), "200");
        EXPECT_EQ(fmt::format("{}", named_integral<i8>(-5)), "-5");
        EXPECT_EQ(fmt::format("{:>4}|{:x}", tick(42), tick(255)), "  42|ff");
    }
} // namespace velk
