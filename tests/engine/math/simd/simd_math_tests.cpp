#include "engine/math/simd/simd_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace velk
{
    TEST(simd_math, has_nan_looks_at_the_three_vector_lanes)
    {
        const f32 nan = std::numeric_limits<f32>::quiet_NaN();
        EXPECT_FALSE(has_nan(float4{1.f, 2.f, 3.f, nan}));
        EXPECT_TRUE(has_nan(float4{1.f, nan, 3.f, 0.f}));
        EXPECT_TRUE(has_nan(float4{1.f, 2.f, nan, 0.f}));
    }

    TEST(simd_math, scalar_sin_cos_gives_the_same_bits_everywhere)
    {
        // Expected bits worked in single precision, rounding after each
        // operation: q = round-half-away(angle * 0.15915494), a = angle -
        // 6.2831855 q, folded into [-pi/2, pi/2] (3 folds to pi - 3 and -2 to
        // -pi + 2, cosine sign -1), then the two polynomials in a2 = a * a from
        // the innermost term outwards. For 1: q = 0, a = 1, a2 = 1, so the sine
        // is 1 - 0.16666667 + 0.008333331 - ... = 0.84147096 (0x3f576aa4).
        struct sin_cos_case
        {
            f32 angle;
            u32 sine_bits;
            u32 cosine_bits;
        };
        const sin_cos_case cases[] = {
            {0.f, 0x00000000u, 0x3f800000u},     {1.f, 0x3f576aa4u, 0x3f0a5140u},  {-2.f, 0xbf68c7b9u, 0xbed51130u},
            {3.f, 0x3e1081c9u, 0xbf7d7026u},     {10.f, 0xbf0b44f4u, 0xbf56cd66u}, {-100.f, 0x3f01a156u, 0x3f5cc0d6u},
            {1000.5f, 0x3f7eca1eu, 0x3dc6ed38u},
        };
        for (const sin_cos_case& c : cases)
        {
            f32 sine = 0.f;
            f32 cosine = 0.f;
            scalar_sin_cos(&sine, &cosine, c.angle);
            EXPECT_EQ(std::bit_cast<u32>(sine), c.sine_bits) << c.angle;
            EXPECT_EQ(std::bit_cast<u32>(cosine), c.cosine_bits) << c.angle;
            // The single-precision 2 pi of the reduction drifts with the angle.
            const f32 tolerance = 1e-5f + std::abs(c.angle) * 1e-7f;
            EXPECT_NEAR(sine, std::sin(c.angle), tolerance);
            EXPECT_NEAR(cosine, std::cos(c.angle), tolerance);
        }
    }

    TEST(simd_math, look_to_puts_the_axes_in_the_columns)
    {
        const float4x4 view = matrix_look_to(float3{1.f, 2.f, 3.f}, float3{0.f, 0.f, 5.f}, float3{0.f, 1.f, 0.f});
        EXPECT_EQ(
            view,
            (float4x4{{1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}, {-1.f, -2.f, -3.f, 1.f}}));
        // Looking along +x: the view's z column is the x axis.
        const float4x4 along_x = matrix_look_to(float3{}, float3{2.f, 0.f, 0.f}, float3{0.f, 1.f, 0.f});
        EXPECT_EQ((float4{1.f, 0.f, 0.f, 1.f} * along_x), (float4{0.f, 0.f, 1.f, 1.f}));

        const float4x4 zero = matrix_look_to(float3{}, float3{}, float3{0.f, 1.f, 0.f});
        EXPECT_EQ(zero.r0, (float4{0.f, 0.f, 0.f, 0.f}));
        const float4x4 infinite =
            matrix_look_to(float3{}, float3{std::numeric_limits<f32>::infinity(), 0.f, 0.f}, float3{0.f, 1.f, 0.f});
        EXPECT_TRUE(std::isnan(infinite.r0.z));
    }

    TEST(simd_math, project_to_viewport_divides_by_w)
    {
        const float4x4 identity;
        const float3 centre = project_to_viewport(float3{0.5f, -0.5f, 0.25f}, 0.f, 0.f, 800.f, 600.f, 0.f, 1.f,
                                                  identity, identity, identity);
        EXPECT_EQ(centre, (float3{600.f, 450.f, 0.25f}));

        // w = z: (2, 4, 2) becomes (1, 2, 1) before the viewport mapping.
        const float4x4 projection{
            {1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 1.f}, {0.f, 0.f, 0.f, 0.f}};
        const float4x4 world{{1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}, {1.f, 2.f, 0.f, 1.f}};
        const float3 projected = project_to_viewport(float3{1.f, 2.f, 2.f}, 10.f, 20.f, 800.f, 600.f, 0.5f, 1.f,
                                                     projection, identity, world);
        EXPECT_EQ(projected, (float3{810.f, -280.f, 1.f}));
    }

    TEST(simd_math, inverse_by_cofactors)
    {
        // Scale (2, 4, 8) then translate by (1, 2, 3): the inverse translates by
        // (-1, -2, -3) and scales by (1/2, 1/4, 1/8); powers of two keep it exact.
        const float4x4 m{{2.f, 0.f, 0.f, 0.f}, {0.f, 4.f, 0.f, 0.f}, {0.f, 0.f, 8.f, 0.f}, {1.f, 2.f, 3.f, 1.f}};
        f32 determinant = 0.f;
        const float4x4 inverse = matrix_inverse(m, &determinant);
        EXPECT_EQ(determinant, 64.f);
        EXPECT_EQ(
            inverse,
            (float4x4{
                {0.5f, 0.f, 0.f, 0.f}, {0.f, 0.25f, 0.f, 0.f}, {0.f, 0.f, 0.125f, 0.f}, {-0.5f, -0.5f, -0.375f, 1.f}}));

        const float4x4 general{{1.f, 2.f, 0.f, 1.f}, {0.f, 1.f, 3.f, 0.f}, {2.f, 0.f, 1.f, 0.f}, {1.f, 1.f, 1.f, 2.f}};
        const std::array<f32, 16> product = (general * matrix_inverse(general)).to_array();
        const std::array<f32, 16> identity = float4x4::identity().to_array();
        for (std::size_t i = 0; i < product.size(); ++i)
        {
            EXPECT_NEAR(product[i], identity[i], 1e-6f) << i;
        }

        // No test for a singular matrix: its inverse is not finite.
        const float4x4 singular{{1.f, 2.f, 3.f, 4.f}, {2.f, 4.f, 6.f, 8.f}, {0.f, 0.f, 1.f, 0.f}, {0.f, 0.f, 0.f, 1.f}};
        EXPECT_FALSE(std::isfinite(matrix_inverse(singular).r0.x));
    }

    TEST(simd_math, ray_triangle_hits_only_in_front_of_the_origin)
    {
        const float3 a{0.f, 0.f, 5.f};
        const float3 b{2.f, 0.f, 5.f};
        const float3 c{0.f, 2.f, 5.f};
        f32 distance = -1.f;
        EXPECT_TRUE(ray_intersects_triangle(float3{0.5f, 0.5f, 0.f}, float3{0.f, 0.f, 1.f}, a, b, c, distance));
        EXPECT_EQ(distance, 5.f);

        distance = -1.f;
        EXPECT_FALSE(ray_intersects_triangle(float3{0.5f, 0.5f, 0.f}, float3{0.f, 0.f, -1.f}, a, b, c, distance));
        EXPECT_EQ(distance, 0.f); // behind
        distance = -1.f;
        EXPECT_FALSE(ray_intersects_triangle(float3{1.5f, 1.5f, 0.f}, float3{0.f, 0.f, 1.f}, a, b, c, distance));
        EXPECT_EQ(distance, 0.f); // outside the edge b-c
        EXPECT_FALSE(ray_intersects_triangle(float3{0.5f, 0.5f, 0.f}, float3{1.f, 0.f, 0.f}, a, b, c, distance));
    }
} // namespace velk
