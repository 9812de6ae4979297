#include "engine/math/easing_function.h"
#include "engine/math/inverse_lerp_clamped.h"
#include "engine/math/remap_clamped.h"
#include "support/handler_recorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velk
{
    TEST(easing_function, end_points_and_mid_points)
    {
        using e = easing_function;
        struct easing_case
        {
            e kind;
            f32 at_half;
        };
        // At 0 every function gives 0 and at 1 it gives 1; the sines are
        // compared within a float's rounding of the cosine of pi/2.
        const easing_case cases[] = {
            {e::linear, 0.5f},       {e::in_sine, 0.29289323f}, {e::out_sine, 0.70710677f}, {e::in_out_sine, 0.5f},
            {e::in_quad, 0.25f},     {e::out_quad, 0.75f},      {e::in_out_quad, 0.5f},     {e::in_cubic, 0.125f},
            {e::out_cubic, 0.875f},  {e::in_out_cubic, 0.5f},   {e::in_quart, 0.0625f},     {e::out_quart, 0.9375f},
            {e::in_out_quart, 0.5f}, {e::in_quint, 0.03125f},   {e::out_quint, 0.96875f},   {e::in_out_quint, 0.5f},
            {e::in_expo, 0.03125f},  {e::out_expo, 0.96875f},   {e::in_out_expo, 0.5f},
        };
        ASSERT_EQ(std::size(cases), static_cast<std::size_t>(e::count));
        for (const easing_case& c : cases)
        {
            const std::string_view name = easing_function_to_string(c.kind);
            EXPECT_NEAR(evaluate_easing_function(c.kind, 0.f), 0.f, 1e-7f) << name;
            EXPECT_NEAR(evaluate_easing_function(c.kind, 1.f), 1.f, 1e-7f) << name;
            EXPECT_NEAR(evaluate_easing_function(c.kind, 0.5f), c.at_half, 1e-7f) << name;
        }
    }

    TEST(easing_function, branches_and_thresholds)
    {
        // 1 - (2 - 2 * 0.5)^2 * 0.5: the second half's branch starts at 0.5.
        EXPECT_EQ(evaluate_easing_function(easing_function::in_out_quad, 0.5f), 0.5f);
        EXPECT_EQ(evaluate_easing_function(easing_function::in_out_quad, 0.25f), 0.125f);
        EXPECT_EQ(evaluate_easing_function(easing_function::in_out_cubic, 0.75f), 0.9375f);
        // Within 0.001 of an end the exponential ones snap to it.
        EXPECT_EQ(evaluate_easing_function(easing_function::in_expo, 0.0005f), 0.f);
        EXPECT_EQ(evaluate_easing_function(easing_function::out_expo, 0.9995f), 1.f);
        EXPECT_EQ(evaluate_easing_function(easing_function::in_out_expo, 0.0005f), 0.f);
        EXPECT_EQ(evaluate_easing_function(easing_function::in_out_expo, 0.25f), 0.015625f);
        EXPECT_EQ(evaluate_easing_function(easing_function::in_out_expo, 0.75f), 0.984375f);
        EXPECT_NEAR(evaluate_easing_function(easing_function::in_expo, 0.002f), 0.00099019508f, 1e-10f);
        // t is not clamped.
        EXPECT_EQ(evaluate_easing_function(easing_function::in_quad, 2.f), 4.f);
    }

    TEST(easing_function, unknown_kinds_give_zero_and_the_count_asserts)
    {
        EXPECT_EQ(evaluate_easing_function(static_cast<easing_function>(25), 0.5f), 0.f);
        EXPECT_EQ(easing_function_to_string(static_cast<easing_function>(25)), "");
        EXPECT_EQ(easing_function_to_string(easing_function::in_out_expo), "in_out_expo");

        velk::testing::handler_recorder recorder;
        EXPECT_EQ(evaluate_easing_function(easing_function::count, 0.5f), 0.f);
        EXPECT_EQ(easing_function_to_string(easing_function::count), "???");
        EXPECT_EQ(recorder.assert_texts(), (std::vector<std::string>{"false", "false"}));
        EXPECT_EQ(recorder.asserts()[0].source_path, "engine/math/easing_function.cpp");
    }

    TEST(inverse_lerp_clamped, cases)
    {
        EXPECT_EQ(inverse_lerp_clamped(0.f, 10.f, 2.5f), 0.25f);
        EXPECT_EQ(inverse_lerp_clamped(10.f, 0.f, 2.5f), 0.75f);
        EXPECT_EQ(inverse_lerp_clamped(0.f, 10.f, -5.f), 0.f);
        EXPECT_EQ(inverse_lerp_clamped(0.f, 10.f, 15.f), 1.f);
        EXPECT_EQ(inverse_lerp_clamped(10.f, 0.f, 15.f), 0.f);
        EXPECT_EQ(inverse_lerp_clamped(2.f, 2.f, 5.f), 0.f);
        EXPECT_EQ(inverse_lerp_clamped(std::numeric_limits<f32>::quiet_NaN(), 2.f, 5.f), 0.f);
    }

    TEST(remap_clamped, maps_the_range_ends_onto_the_values_and_clamps)
    {
        struct
        {
            f32 t, r, s, a, b, expected;
        } const cases[] = {
            {0.f, 0.f, 4.f, 10.f, 30.f, 10.f}, {4.f, 0.f, 4.f, 10.f, 30.f, 30.f},  {1.f, 0.f, 4.f, 10.f, 30.f, 15.f},
            {9.f, 0.f, 4.f, 10.f, 30.f, 30.f}, {-1.f, 0.f, 4.f, 10.f, 30.f, 10.f}, {1.f, 0.f, 4.f, 30.f, 10.f, 25.f},
            {4.f, 4.f, 0.f, 10.f, 30.f, 10.f}, {1.f, 4.f, 0.f, 10.f, 30.f, 25.f},  {7.f, 4.f, 0.f, 10.f, 30.f, 10.f},
        };
        for (const auto& c : cases)
        {
            EXPECT_FLOAT_EQ(remap_clamped(c.t, c.r, c.s, c.a, c.b), c.expected) << c.t << " " << c.r << " " << c.s;
        }
        // An empty range asserts and gives the first value.
        velk::testing::handler_recorder recorder;
        EXPECT_EQ(remap_clamped(3.f, 2.f, 2.f, 10.f, 30.f), 10.f);
        EXPECT_EQ(recorder.assert_texts(), std::vector<std::string>{"std::abs(t_range) > 0.f"});
    }
} // namespace velk
