#include "engine/math/float2.h"
#include "engine/math/float3.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

#include <gtest/gtest.h>

#include <vector>

namespace velk
{
    TEST(fletcher32, matches_sums_worked_by_hand)
    {
        // No words: both sums stay 0xffff.
        EXPECT_EQ(fletcher32(nullptr, 0), 0xffffffffu);

        // 1, 2: sum1 = 0xffff + 1 = 0x10000, sum2 = 0xffff + 0x10000 = 0x1ffff;
        // sum1 = 0x10002, sum2 = 0x30001; folded: sum1 = 0x0002 + 0x1 = 3,
        // sum2 = 0x0001 + 0x3 = 4.
        const u16 one_two[] = {1, 2};
        EXPECT_EQ(fletcher32(one_two, 2), 0x00040003u);

        // "abcdef" as little-endian words 0x6261, 0x6463, 0x6665:
        // sum1 = 0x16260, 0x1c6c3, 0x22d28; sum2 = 0x2625f, 0x42922, 0x6564a;
        // folded: sum1 = 0x2d28 + 0x2 = 0x2d2a, sum2 = 0x564a + 0x6 = 0x5650.
        const char text[] = "abcdef";
        u16 words[3];
        std::memcpy(words, text, 6);
        EXPECT_EQ(fletcher32(words, 3), 0x56502d2au);

        // A 32-bit zero, words 0, 0: sum1 = 0xffff, sum2 = 0x1fffe then
        // 0x2fffd; folded: sum1 = 0xffff, sum2 = 0xfffd + 0x2 = 0xffff.
        EXPECT_EQ(fletcher32_of(u32{0}), 0xffffffffu);
        EXPECT_EQ(fletcher32_of(0.f), 0xffffffffu);
    }

    TEST(fletcher32, folds_after_every_block_of_360_words)
    {
        // 361 words of 0x1234. First block of 360: sum1 = 0xffff + 360 * 0x1234
        // = 0x1a991f, sum2 = 0x137575a7; folded: sum1 = 0x991f + 0x1a = 0x9939,
        // sum2 = 0x75a7 + 0x1375 = 0x891c. Second block of 1: sum1 = 0x9939 +
        // 0x1234 = 0xab6d, sum2 = 0x891c + 0xab6d = 0x13489; folded: sum2 =
        // 0x3489 + 0x1 = 0x348a.
        const std::vector<u16> words(361, 0x1234);
        EXPECT_EQ(fletcher32(words.data(), words.size()), 0x348aab6du);
    }

    TEST(fletcher32, equals_the_sums_modulo_65535_on_long_input)
    {
        // Folding keeps each sum's value modulo 65535 and no block overflows,
        // so for n words: sum1 = the sum of the words and sum2 = the sum of
        // (n - i) * w_i (i from 0), both modulo 65535 and written as 1..0xffff
        // (0 as 0xffff). All-0xffff words stress the overflow bound.
        const auto model = [](const std::vector<u16>& words) {
            u64 sum1 = 0;
            u64 sum2 = 0;
            for (std::size_t i = 0; i < words.size(); ++i)
            {
                sum1 += words[i];
                sum2 += static_cast<u64>(words.size() - i) * words[i];
            }
            const u64 a = sum1 % 65535 == 0 ? 0xffff : sum1 % 65535;
            const u64 b = sum2 % 65535 == 0 ? 0xffff : sum2 % 65535;
            return static_cast<u32>(b << 16 | a);
        };
        std::vector<u16> all_ones(5000, 0xffff);
        EXPECT_EQ(fletcher32(all_ones.data(), all_ones.size()), model(all_ones));
        std::vector<u16> pattern(7777);
        for (std::size_t i = 0; i < pattern.size(); ++i)
        {
            pattern[i] = static_cast<u16>(i * 40503u + 17u);
        }
        EXPECT_EQ(fletcher32(pattern.data(), pattern.size()), model(pattern));
    }

    TEST(fletcher32, values_are_taken_as_their_bytes_in_memory)
    {
        // u32 1 = words (1, 0): sum1 = 0x10000, 0x10000; sum2 = 0x1ffff,
        // 0x2ffff; folded: sum1 = 1, sum2 = 0xffff + 2 = 0x10001, then 0x2.
        EXPECT_EQ(fletcher32_of(u32{1}), 0x00020001u);
        // u32 2 = words (2, 0): sum1 = 0x10001; sum2 = 0x20000, 0x30001;
        // folded: sum1 = 2, sum2 = 4.
        EXPECT_EQ(fletcher32_of(u32{2}), 0x00040002u);
        // u64 1 = words (1, 0, 0, 0): sum2 = 0x1ffff + 3 * 0x10000 = 0x4ffff,
        // folded 0x10003, then 0x4.
        EXPECT_EQ(fletcher32_of(u64{1}), 0x00040001u);
        // 1.0f = 0x3f800000, words (0, 0x3f80): sum1 = 0xffff, 0x13f7f; sum2 =
        // 0x1fffe, 0x33f7d; folded: sum1 = 0x3f80, sum2 = 0x3f7d + 3 = 0x3f80.
        EXPECT_EQ(fletcher32_of(1.f), 0x3f803f80u);

        // The pair: fletcher32 of the second plus fletcher32 of the first.
        EXPECT_EQ(fletcher32_pair(u32{1}, u32{2}), 0x00040002u + 0x00020001u);
    }

    TEST(checksum, lists_are_weighted_by_position)
    {
        const auto identity = [](u32 checksum) { return checksum; };
        EXPECT_EQ(make_list_checksum(std::vector<u32>{}, identity), 0u);
        // 0 counts as 1: 1 * 1 + 5 * 2 + 7 * 3.
        EXPECT_EQ(make_list_checksum(std::vector<u32>{0, 5, 7}, identity), 32u);
        EXPECT_EQ(make_list_checksum(std::vector<u32>{7, 5, 0}, identity), 7u + 10u + 3u);
        // Wrapping: 0x80000000 * 1 + 0x80000000 * 2 = 0x180000000.
        EXPECT_EQ(make_list_checksum(std::vector<u32>{0x80000000u, 0x80000000u}, identity), 0x80000000u);
    }

    TEST(checksum, float_vectors_weigh_their_components_by_position)
    {
        // F(1.0f) = 0x3f803f80, F(0.0f) = 0xffffffff (see above):
        // (1, 0, 1): 1 * 0x3f803f80 + 2 * 0xffffffff + 3 * 0x3f803f80
        //          = 0xfe00fe00 + 0xfffffffe = 0xfe00fdfe (wrapped).
        EXPECT_EQ(make_checksum_float3(float3{1.f, 0.f, 1.f}), 0xfe00fdfeu);
        // (0, 1): 0xffffffff + 2 * 0x3f803f80 = 0x7f007eff (wrapped).
        EXPECT_EQ(make_checksum_float2(float2{0.f, 1.f}), 0x7f007effu);
        EXPECT_NE(make_checksum_float3(float3{1.f, 0.f, 0.f}), make_checksum_float3(float3{0.f, 1.f, 0.f}));
    }
} // namespace velk
