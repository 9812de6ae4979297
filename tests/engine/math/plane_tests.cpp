#include "engine/math/plane.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

namespace velk
{
    TEST(frustum, identity_gives_the_clip_space_planes_in_order)
    {
        const frustum f = frustum::from_view_projection(float4x4::identity());
        EXPECT_EQ(f.planes[0], (plane{1.f, 0.f, 0.f, 1.f}));
        EXPECT_EQ(f.planes[1], (plane{-1.f, 0.f, 0.f, 1.f}));
        EXPECT_EQ(f.planes[2], (plane{0.f, -1.f, 0.f, 1.f}));
        EXPECT_EQ(f.planes[3], (plane{0.f, 1.f, 0.f, 1.f}));
        EXPECT_EQ(f.planes[4], (plane{0.f, 0.f, 1.f, 0.f}));
        EXPECT_EQ(f.planes[5], (plane{0.f, 0.f, -1.f, 1.f}));
    }

    TEST(frustum, planes_come_from_columns_and_are_normalized)
    {
        // Scaling x by 2 and moving by 3 along x: column 0 is (2, 0, 0, 3), so
        // w + x = (2, 0, 0, 4) becomes (1, 0, 0, 2) and w - x = (-2, 0, 0, -2)
        // becomes (-1, 0, 0, -1).
        const float4x4 m{{2.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}, {3.f, 0.f, 0.f, 1.f}};
        const frustum f = frustum::from_view_projection(m);
        EXPECT_EQ(f.planes[0], (plane{1.f, 0.f, 0.f, 2.f}));
        EXPECT_EQ(f.planes[1], (plane{-1.f, 0.f, 0.f, -1.f}));
        EXPECT_EQ(f.planes[4], (plane{0.f, 0.f, 1.f, 0.f}));
    }

    TEST(frustum, a_plane_without_normal_is_asserted_and_kept)
    {
        float4x4 m = float4x4::identity();
        // Column 2 becomes (0, 0, 0, 5): the near and far planes have no normal.
        m.r2 = {0.f, 0.f, 0.f, 0.f};
        m.r3 = {0.f, 0.f, 5.f, 1.f};
        velk::testing::handler_recorder recorder;
        const frustum f = frustum::from_view_projection(m);
        ASSERT_EQ(recorder.assert_texts(), (std::vector<std::string>{"mag > 0.f", "mag > 0.f"}));
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/math/plane.cpp");
        EXPECT_EQ(f.planes[4], (plane{0.f, 0.f, 0.f, 5.f}));
        EXPECT_EQ(f.planes[5], (plane{0.f, 0.f, 0.f, -4.f}));
        EXPECT_EQ(f.planes[0], (plane{1.f, 0.f, 0.f, 1.f}));
    }
} // namespace velk
