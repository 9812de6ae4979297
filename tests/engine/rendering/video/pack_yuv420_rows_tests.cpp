#include "engine/rendering/video/pack_yuv420_rows.h"

#include "support/handler_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <array>
#include <vector>

namespace velk
{
    namespace
    {
        using ::testing::ElementsAreArray;

        // A 3 x 3 picture: luma rows of stride 4 (the fourth byte is padding),
        // chroma planes of 2 x 2 samples with stride 3.
        constexpr std::array<u8, 12> luma{10, 11, 12, 0, 20, 21, 22, 0, 30, 31, 32, 0};
        constexpr std::array<u8, 6> u_plane{100, 101, 0, 110, 111, 0};
        constexpr std::array<u8, 6> v_plane{200, 201, 0, 210, 211, 0};

        yuv420_planes make_planes()
        {
            return {luma.data(), u_plane.data(), v_plane.data(), 4, 3, 3};
        }

        // V, U, Y, 255 per pixel, worked out by hand: columns 0 and 1 share
        // chroma sample 0, column 2 takes sample 1; rows likewise.
        const std::vector<u8> expected{
            200, 100, 10, 255, 200, 100, 11, 255, 201, 101, 12, 255, //
            200, 100, 20, 255, 200, 100, 21, 255, 201, 101, 22, 255, //
            210, 110, 30, 255, 210, 110, 31, 255, 211, 111, 32, 255,
        };

        TEST(pack_yuv420_rows, rows_packed_in_parallel_give_the_pixels_in_display_order)
        {
            std::vector<u8> pixels(3 * 3 * 4);
            const yuv420_planes planes = make_planes();
            tbb::parallel_for(tbb::blocked_range<u32>(0, 3, 1), [&](const tbb::blocked_range<u32>& rows) {
                pack_yuv420_rows(planes, 3, rows.begin(), rows.end(), pixels);
            });
            EXPECT_THAT(pixels, ElementsAreArray(expected));
        }

        TEST(pack_yuv420_rows, a_range_writes_only_its_rows_and_never_past_the_output)
        {
            std::vector<u8> pixels(3 * 3 * 4, 7);
            pack_yuv420_rows(make_planes(), 3, 1, 2, pixels);
            EXPECT_EQ(pixels[11], 7);
            EXPECT_EQ(pixels[12], 200);
            EXPECT_EQ(pixels[23], 255);
            EXPECT_EQ(pixels[24], 7);

            velk::testing::handler_recorder recorder;
            std::vector<u8> short_output(2 * 3 * 4);
            pack_yuv420_rows(make_planes(), 3, 0, 3, short_output);
            EXPECT_EQ(recorder.assert_texts().size(), 1u);
            EXPECT_EQ(short_output[23], 255);
        }
    } // namespace
} // namespace velk
