#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velk
{
    TEST(color, hex_text_clamps_and_rounds_half_to_even)
    {
        struct hex_case
        {
            color value;
            const char* expected;
        };
        const f32 nan = std::numeric_limits<f32>::quiet_NaN();
        const hex_case cases[] = {
            {{1.f, 0.5f, 0.f, 1.f}, "ffff8000"}, // 127.5 rounds to 128
            {{2.f, -1.f, 0.f, 1.f}, "ffff0000"}, {{0.5f / 255.f, 1.5f / 255.f, 2.5f / 255.f, 0.f}, "00000202"},
            {{nan, 0.f, 0.f, nan}, "00000000"},  {{0.1f, 0.2f, 0.3f, 0.4f}, "661a334c"},
        };
        for (const hex_case& c : cases)
        {
            EXPECT_EQ(c.value.to_hex_string(), c.expected);
        }
    }

    TEST(color, parses_argb_and_opaque_rgb_texts)
    {
        struct parse_case
        {
            const char* text;
            color expected;
        };
        const f32 half = 0.501960813999176f; // 128 / 255 by the parser's products
        const parse_case cases[] = {
            {"#00000000", {0.f, 0.f, 0.f, 0.f}}, {"000000", {0.f, 0.f, 0.f, 1.f}},
            {"0x000000", {0.f, 0.f, 0.f, 1.f}},  {"#0x000000", {0.f, 0.f, 0.f, 1.f}},
            {"#ff8000", {1.f, half, 0.f, 1.f}},  {"#80FF8000", {1.f, half, 0.f, half}},
            {"ff", {0.f, 0.f, 1.f, 0.f}},
        };
        for (const parse_case& c : cases)
        {
            SCOPED_TRACE(c.text);
            const std::optional<color> parsed = color::parse_hex_string(c.text);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(*parsed, c.expected);
        }
        for (const char* text : {"zz", "", "#", "##000000", "0X000000", "123456789", " 000000"})
        {
            EXPECT_FALSE(color::parse_hex_string(text).has_value()) << text;
        }
    }

    TEST(color, hex_text_round_trips)
    {
        for (const char* text : {"00000000", "ffffffff", "80ff8000", "0a1b2c3d", "fe010203"})
        {
            const std::optional<color> parsed = color::parse_hex_string(text);
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(parsed->to_hex_string(), text);
        }
    }

    TEST(color, srgb_to_linear_approximation)
    {
        EXPECT_EQ(srgb_to_linear_approx(0.04f), 0.0030959751456975937f);
        EXPECT_EQ(srgb_to_linear_approx(0.5f), 0.21683883666992188f);
        EXPECT_TRUE(std::isnan(srgb_to_linear_approx(std::numeric_limits<f32>::quiet_NaN())));
        EXPECT_NEAR(srgb_to_linear_approx(1.f), 1.f, 1e-3f);
    }

    TEST(color, lerp_three_colors_passes_through_each_stop)
    {
        const color first{0.f, 0.f, 0.f, 0.f};
        const color middle{0.3f, 0.6f, 0.9f, 0.1f};
        const color last{1.f, 1.f, 1.f, 1.f};
        EXPECT_EQ(lerp_three_colors(first, middle, last, 0.f), first);
        EXPECT_EQ(lerp_three_colors(first, middle, last, 0.5f), middle);
        EXPECT_EQ(lerp_three_colors(first, middle, last, 1.f), last);
        const color quarter = lerp_three_colors(first, middle, last, 0.25f);
        EXPECT_EQ(quarter, (color{0.15f, 0.3f, 0.45f, 0.05f}));
        // t is not clamped.
        EXPECT_EQ(lerp_three_colors(first, middle, last, 1.5f).a, 1.9f);
    }

    TEST(color, hash_mixes_every_channel_and_ignores_the_sign_of_zero)
    {
        u64 seed = 0;
        color{1.f, 0.5f, 0.f, 1.f}.get_hash(seed);
        EXPECT_EQ(seed, 0x2e77abeb9397fd4bull);

        u64 zero_seed = 0;
        u64 negative_zero_seed = 0;
        color{0.f, 0.f, 0.f, 0.f}.get_hash(zero_seed);
        color{-0.f, 0.f, 0.f, -0.f}.get_hash(negative_zero_seed);
        EXPECT_EQ(zero_seed, 0xf94715c035563f18ull);
        EXPECT_EQ(negative_zero_seed, zero_seed);

        u64 other_seed = 0;
        color{0.f, 0.f, 0.f, 1.f}.get_hash(other_seed);
        EXPECT_NE(other_seed, zero_seed);
    }
} // namespace velk
