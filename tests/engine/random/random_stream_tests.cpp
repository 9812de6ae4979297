#include "engine/math/math_functions.h"
#include "engine/math/simd/simd_math.h"
#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "support/float3_expectations.h"
#include "support/handler_recorder.h"
#include "support/random_stream_steps.h"
#include "tests/engine/serialization/recording_formats.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace velk
{
    namespace
    {
        using velk::testing::expect_near;
        using velk::testing::handler_recorder;

        using velk::testing::stream_returning;
        using velk::testing::unit_below_one;
        using velk::testing::unit_half;
        using velk::testing::unit_one;
        using velk::testing::unit_zero;

        struct float_range_stub
        {
            f32 min_value = 0.f;
            f32 max_value = 0.f;
        };
    } // namespace

    TEST(random_stream, step_is_xoshiro256_plus)
    {
        // Worked by hand from (1, 0, 0, 0): result 1 + 0; t = 0 << 17 = 0;
        // s2 = 0 ^ 1 = 1, s3 = 0 ^ 0 = 0, s1 = 0 ^ 1 = 1, s0 = 1 ^ 0 = 1,
        // s2 = 1 ^ 0 = 1, s3 = rotl(0, 45) = 0: (1, 1, 1, 0).
        random_stream stream;
        stream.s0 = 1;
        EXPECT_EQ(stream.next_raw(), 1u);
        EXPECT_EQ(stream.s0, 1u);
        EXPECT_EQ(stream.s1, 1u);
        EXPECT_EQ(stream.s2, 1u);
        EXPECT_EQ(stream.s3, 0u);
        // Then: result 1 + 0; t = 1 << 17 = 0x20000; s2 = 1 ^ 1 = 0, s3 = 0 ^ 1
        // = 1, s1 = 1 ^ 0 = 1, s0 = 1 ^ 1 = 0, s2 = 0 ^ 0x20000, s3 = rotl(1,
        // 45) = 2^45: (0, 1, 0x20000, 0x200000000000).
        EXPECT_EQ(stream.next_raw(), 1u);
        EXPECT_EQ(stream.s0, 0u);
        EXPECT_EQ(stream.s1, 1u);
        EXPECT_EQ(stream.s2, 0x20000u);
        EXPECT_EQ(stream.s3, 0x200000000000u);
        EXPECT_EQ(stream.next_raw(), 0x200000000000u);
    }

    TEST(random_stream, seeding_sets_the_words_then_discards_16_steps)
    {
        // Seed 0: s0 = 0x01D353E5F3993BB0, s1 = 1 * 0x7B9C0DF6CB193B20,
        // s2 = 0xFDFCAA91110765B6 - 0, s3 = -1 * 0x2D24CBE0EF44DCD2 mod 2^64
        // = 0xD2DB341F10BB232E.
        random_stream expected;
        expected.s0 = 0x01D353E5F3993BB0ull;
        expected.s1 = 0x7B9C0DF6CB193B20ull;
        expected.s2 = 0xFDFCAA91110765B6ull;
        expected.s3 = 0xD2DB341F10BB232Eull;
        for (int i = 0; i < 16; ++i)
        {
            expected.next_raw();
        }
        const random_stream seeded(0);
        EXPECT_EQ(seeded, expected);
        EXPECT_EQ(seeded.seed_value, 0u);
        EXPECT_TRUE(seeded.is_valid());
        EXPECT_FALSE(random_stream{}.is_valid());

        // Seed 1, as an independent model of the generator computes it: the
        // state after the 16 steps and the next three outputs.
        random_stream one(1);
        EXPECT_EQ(one.seed_value, 1u);
        EXPECT_EQ(one.s0, 0x29d140e15b3802acull);
        EXPECT_EQ(one.s1, 0xc3f8d59a46097935ull);
        EXPECT_EQ(one.s2, 0xc5c349d0d1149e62ull);
        EXPECT_EQ(one.s3, 0x3f10f69958f15456ull);
        EXPECT_EQ(one.next_raw(), 0x68e2377ab4295702ull);
        EXPECT_EQ(one.next_raw(), 0xdae5e37f4a2093aeull);
        EXPECT_EQ(one.next_raw(), 0xb044461d61ec82f3ull);

        random_stream reseeded(99);
        reseeded.seed(1);
        EXPECT_EQ(reseeded, random_stream(1));
    }

    TEST(random_stream, draws_from_a_seeded_stream)
    {
        // Seed 1's outputs (above) as unit floats: 0x68e2377ab4295702 >> 12 over
        // 2^52 = 0.40970179 (0x3ed1c46f), 0.85507029, 0.68854177.
        // next_float(-10, 10) = 20 * 0.40970179 - 10 = -1.8059645 (0xbfe729d8);
        // next_i32(1, 6): roundf(6 * 0.85507029 - 0.5) = roundf(4.63) = 5 -> 6;
        // next_integer(0, 999): roundf(1000 * 0.68854177 - 0.5) = 688.
        random_stream stream(1);
        EXPECT_EQ(std::bit_cast<u32>(stream.next_float(-10.f, 10.f)), 0xbfe729d8u);
        EXPECT_EQ(stream.next_i32(1, 6), 6);
        EXPECT_EQ(stream.next_integer(0, 999), 688u);
    }

    TEST(random_stream, a_copy_continues_identically)
    {
        random_stream original(12345);
        original.next_raw();
        random_stream copy = original;
        for (int i = 0; i < 100; ++i)
        {
            ASSERT_EQ(copy.next_raw(), original.next_raw());
        }
        EXPECT_EQ(copy, original);
    }

    TEST(random_stream, unit_draws_round_the_top_52_bits)
    {
        struct unit_case
        {
            u64 step;
            f32 float_draw;
            f64 double_draw;
        };
        const unit_case cases[] = {
            {unit_zero, 0.f, 0.0},          {unit_half, 0.5f, 0.5},
            {unit_one, 1.f, 1.0 - 0x1p-25}, {unit_below_one, 0x1.fffffep-1f, 1.0 - 0x1p-25 - 0x1p-52},
            {~0ull, 1.f, 1.0 - 0x1p-52},
        };
        for (const unit_case& c : cases)
        {
            random_stream stream = stream_returning(c.step);
            EXPECT_EQ(stream.next_float(0.f, 1.f), c.float_draw) << std::hex << c.step;
            stream = stream_returning(c.step);
            EXPECT_EQ(stream.next_double(0.0, 1.0), c.double_draw) << std::hex << c.step;
        }
        // (max - min) * uf + min in single precision.
        random_stream stream = stream_returning(unit_half);
        EXPECT_EQ(stream.next_float(2.f, 6.f), 4.f);
        EXPECT_EQ(stream.next_double(-1.0, 3.0), 1.0);
    }

    TEST(random_stream, integer_mapping_rounds_in_single_precision_and_clamps)
    {
        struct mapping_case
        {
            u64 min_v;
            u64 max_v;
            u64 step;
            u64 expected;
        };
        constexpr u64 top = std::numeric_limits<u64>::max();
        const mapping_case cases[] = {
            // n = 10: roundf(10 * 0 - 0.5) = -1, below 0 -> 0.
            {0, 9, unit_zero, 0},
            // roundf(10 * 1 - 0.5) = roundf(9.5) = 10 = n, clamped to max.
            {0, 9, unit_one, 9},
            // 10 * 0.99999994 = 9.999999 (float), - 0.5 -> roundf gives 9.
            {0, 9, unit_below_one, 9},
            // roundf(4.5) rounds half away from zero: 5.
            {0, 9, unit_half, 5},
            // n = 1: the only value, still one step.
            {5, 5, unit_one, 5},
            {top - 9, top, unit_one, top},
            // n = 2^63 + 1: halved with the low bit kept (2^62 + 1), converted
            // (2^62) and doubled: 2^63. 2^63 * 0.5 - 0.5 rounds to 2^62.
            {0, 0x8000000000000000ull, unit_half, 0x4000000000000000ull},
            // 2^63 * 1 - 0.5 is 2^63 as a float: offset 2^63, exactly max.
            {0, 0x8000000000000000ull, unit_one, 0x8000000000000000ull},
            // n = 2^64 - 1 converts to 2^64; the offset is past the type and
            // the upper limit gives max.
            {0, top - 1, unit_one, top - 1},
            // The full range wraps n to 0: always min.
            {0, top, unit_one, 0},
            {0, top, unit_half, 0},
        };
        for (const mapping_case& c : cases)
        {
            random_stream stream = stream_returning(c.step);
            EXPECT_EQ(stream.next_integer(c.min_v, c.max_v), c.expected) << c.min_v << ".." << c.max_v;
            EXPECT_EQ(stream.s1, c.step) << "one step consumed";
        }
    }

    TEST(random_stream, signed_mapping_wraps_in_32_bits)
    {
        struct mapping_case
        {
            i32 min_v;
            i32 max_v;
            u64 step;
            i32 expected;
        };
        constexpr i32 lowest = std::numeric_limits<i32>::min();
        constexpr i32 highest = std::numeric_limits<i32>::max();
        const mapping_case cases[] = {
            {-5, 5, unit_zero, -5},
            {-5, 5, unit_one, 5},
            // roundf(11 * 0.5 - 0.5) = 5.
            {-5, 5, unit_half, 0},
            {highest - 4, highest, unit_one, highest},
            // n = 2^31 - 1 converts to 2^31; the offset is clamped to max.
            {0, highest - 1, unit_one, highest - 1},
            // n wraps to 0 (full range) or below 0 (wider than 2^31 - 1):
            // the product is never above 0, so always min.
            {lowest, highest, unit_one, lowest},
            {-10, highest, unit_one, -10},
        };
        for (const mapping_case& c : cases)
        {
            random_stream stream = stream_returning(c.step);
            EXPECT_EQ(stream.next_i32(c.min_v, c.max_v), c.expected) << c.min_v << ".." << c.max_v;
        }
    }

    TEST(random_stream, reversed_bounds_are_asserted)
    {
        handler_recorder recorder;
        random_stream stream(7);
        (void)stream.next_float(1.f, 0.f);
        (void)stream.next_float(std::nanf(""), 1.f);
        (void)stream.next_double(1.0, 0.0);
        (void)stream.next_integer(2, 1);
        (void)stream.next_i32(2, 1);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>(5, "max_v >= min_v"));
        recorder.clear();

        (void)stream.next_index(0u);
        (void)stream.next_index(u8{255});
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{
                                               "range_size > 0",
                                               "range_size < std::numeric_limits<RangeSizeT>::max()",
                                           }));
    }

    TEST(random_stream, next_index_and_pick_stay_in_range)
    {
        random_stream stream(3);
        const std::vector<int> values{10, 20, 30};
        for (int i = 0; i < 200; ++i)
        {
            EXPECT_LT(stream.next_index(u8{254}), u8{254});
            const int picked = stream.pick(values);
            EXPECT_TRUE(picked == 10 || picked == 20 || picked == 30);
        }
        // The index is next_integer(0, size - 1): uf = 1 gives the last.
        random_stream last = stream_returning(unit_one);
        EXPECT_EQ(last.pick(values), 30);
    }

    TEST(random_stream_death, picking_from_an_empty_collection_stops)
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(
            {
                handler_recorder recorder;
                random_stream stream(1);
                const std::vector<int> empty;
                (void)stream.pick(empty);
            },
            "");
    }

    TEST(random_stream, roll_chance_draws_only_between_0_and_1)
    {
        const random_stream start(5);
        for (const f32 certain : {1.f, 2.f, std::numeric_limits<f32>::infinity()})
        {
            random_stream stream = start;
            EXPECT_TRUE(stream.roll_chance(certain));
            EXPECT_EQ(stream, start);
        }
        for (const f32 never : {0.f, -0.5f, std::nanf("")})
        {
            random_stream stream = start;
            EXPECT_FALSE(stream.roll_chance(never));
            EXPECT_EQ(stream, start);
        }
        random_stream stream = start;
        random_stream stepped = start;
        stream.roll_chance(0.5f);
        stepped.next_raw();
        EXPECT_EQ(stream, stepped);

        // Strictly greater than the draw.
        random_stream half = stream_returning(unit_half);
        EXPECT_FALSE(half.roll_chance(0.5f));
        random_stream zero = stream_returning(unit_zero);
        EXPECT_TRUE(zero.roll_chance(0.0001f));
    }

    TEST(random_stream, unit_vectors_fall_back_on_short_draws)
    {
        // uf = 0.5 twice: next_float(-1, 1) = 2 * 0.5 - 1 = 0 for x and y.
        random_stream zero = stream_returning(unit_half);
        EXPECT_EQ(zero.next_unit_float2(), (float2{1.f, 0.f}));

        // uf = 1 twice: (1, 1) / sqrt(2).
        random_stream ones = stream_returning(unit_one);
        const float2 diagonal = ones.next_unit_float2();
        EXPECT_EQ(diagonal.x, 1.f / std::sqrt(2.f));
        EXPECT_EQ(diagonal.y, diagonal.x);

        random_stream stream(11);
        for (int i = 0; i < 50; ++i)
        {
            EXPECT_NEAR(length(stream.next_unit_float2()), 1.f, 1e-6f);
            EXPECT_NEAR(length(stream.next_unit_float3()), 1.f, 1e-6f);
        }
    }

    TEST(random_stream, next_rotation_takes_five_steps)
    {
        const random_stream start(21);
        random_stream stream = start;
        const float3x3 rotation = stream.next_rotation(float_range_stub{0.5f, 1.f});
        random_stream stepped = start;
        for (int i = 0; i < 5; ++i)
        {
            stepped.next_raw();
        }
        EXPECT_EQ(stream, stepped);
        EXPECT_TRUE(rotation.is_rotation());
        const axis_and_angle turn = rotation.get_axis_and_angle();
        EXPECT_GE(turn.angle, 0.5f - 1e-5f);
        EXPECT_LE(turn.angle, 1.f + 1e-5f);

        // The draws come in a fixed order: sign, angle, axis.
        random_stream replay = start;
        const f32 sign = replay.roll_chance(0.5f) ? 1.f : -1.f;
        const f32 angle = replay.next_float(0.5f, 1.f) * sign;
        const float3 axis = replay.next_unit_float3();
        EXPECT_EQ(rotation, float3x3::make_rotation_axis_angle(axis, angle));
    }

    TEST(random_stream, random_rotation_about_a_frames_axes)
    {
        // max_angle 0: both angles are 0, the frame comes back unchanged.
        random_stream stream(4);
        const float3x3 frame = float3x3::make_rotation_axis_angle(normalize(float3{1.f, 2.f, 3.f}), 0.7f);
        EXPECT_EQ(make_random_rotation_about_axes(stream, frame, 0.f), frame);

        // uf = 1 twice: a1 = a2 = |max_angle|. With the identity frame, x first
        // turns about y by pi/2 to (0, 0, -1), then about x to (0, 1, 0).
        random_stream ones = stream_returning(unit_one);
        const float3x3 turned = make_random_rotation_about_axes(ones, float3x3::identity(), -half_pi);
        expect_near(float3{1.f, 0.f, 0.f} * turned, float3{0.f, 1.f, 0.f});
        random_stream stepped = stream_returning(unit_one);
        stepped.next_raw();
        stepped.next_raw();
        EXPECT_EQ(ones, stepped) << "two steps";

        // Rows are normalized without a check: a zero row gives NaN.
        random_stream nan_stream(4);
        const float3x3 flat{float3{}, float3{}, float3{0.f, 0.f, 1.f}};
        EXPECT_TRUE(std::isnan(make_random_rotation_about_axes(nan_stream, flat, 1.f).r2.x));
    }

    TEST(random_stream, checksum_sums_fletcher32_of_the_five_words)
    {
        // fletcher32 of a 64-bit 0 (four zero words): sum1 = 0xffff, sum2 =
        // 5 * 0xffff = 0x4fffb, folded 0xfffb + 4 = 0xffff: 0xffffffff. Five of
        // them wrap to 0xfffffffb.
        random_stream stream;
        EXPECT_EQ(stream.get_checksum(), 0xfffffffbu);
        // s0 = 1: fletcher32 of words (1, 0, 0, 0) is 0x00040001 (sum1 = 1,
        // sum2 = 0x4ffff folded twice to 4); 4 * 0xffffffff + 0x00040001.
        stream.s0 = 1;
        EXPECT_EQ(stream.get_checksum(), 0x0003fffdu);
        // The seed counts as much as the state.
        stream.s0 = 0;
        stream.seed_value = 1;
        EXPECT_EQ(stream.get_checksum(), 0x0003fffdu);
    }

    TEST(random_stream, serialized_form_round_trips)
    {
        random_stream original(0xfedcba9876543210ull);
        original.next_raw();

        velk::testing::recording_writer w;
        {
            serializer s(w);
            serialize(s, "stream", original);
        }
        EXPECT_EQ(w.calls, (std::vector<std::string>{
                               "begin_object stream",
                               fmt::format("u64 seed_value {}", original.seed_value),
                               fmt::format("u64 s0 {}", original.s0),
                               fmt::format("u64 s1 {}", original.s1),
                               fmt::format("u64 s2 {}", original.s2),
                               fmt::format("u64 s3 {}", original.s3),
                               "end_object",
                           }));

        // Read back the same five values, in the same order.
        velk::testing::scripted_reader r({static_cast<i64>(original.seed_value), static_cast<i64>(original.s0),
                                          static_cast<i64>(original.s1), static_cast<i64>(original.s2),
                                          static_cast<i64>(original.s3)});
        random_stream restored;
        {
            serializer s(r);
            restored.serialize(s);
        }
        EXPECT_TRUE(r.errors.empty());
        EXPECT_EQ(r.calls, (std::vector<std::string>{"seed_value", "s0", "s1", "s2", "s3"}));
        EXPECT_EQ(restored, original);
        for (int i = 0; i < 10; ++i)
        {
            EXPECT_EQ(restored.next_float(0.f, 1.f), original.next_float(0.f, 1.f));
        }
    }
} // namespace velk
