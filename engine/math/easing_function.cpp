#include "engine/math/easing_function.h"

#include "engine/math/math_functions.h"
#include "engine/utility/assert.h"

#include <cmath>

namespace velk
{
    std::string_view easing_function_to_string(easing_function value)
    {
        switch (value)
        {
        case easing_function::linear:
            return "linear";
        case easing_function::in_sine:
            return "in_sine";
        case easing_function::out_sine:
            return "out_sine";
        case easing_function::in_out_sine:
            return "in_out_sine";
        case easing_function::in_quad:
            return "in_quad";
        case easing_function::out_quad:
            return "out_quad";
        case easing_function::in_out_quad:
            return "in_out_quad";
        case easing_function::in_cubic:
            return "in_cubic";
        case easing_function::out_cubic:
            return "out_cubic";
        case easing_function::in_out_cubic:
            return "in_out_cubic";
        case easing_function::in_quart:
            return "in_quart";
        case easing_function::out_quart:
            return "out_quart";
        case easing_function::in_out_quart:
            return "in_out_quart";
        case easing_function::in_quint:
            return "in_quint";
        case easing_function::out_quint:
            return "out_quint";
        case easing_function::in_out_quint:
            return "in_out_quint";
        case easing_function::in_expo:
            return "in_expo";
        case easing_function::out_expo:
            return "out_expo";
        case easing_function::in_out_expo:
            return "in_out_expo";
        case easing_function::count:
            VELK_ASSERT(false);
            return "???";
        }
        return "";
    }

    namespace
    {
        // The easing curves are written with these exact single-precision values.
        static_assert(half_pi == 1.5707964f && pi == 3.1415927f);

        constexpr f32 end_tolerance = 0.001f;

        // t < 0.5 written so that NaN takes the first branch.
        bool is_first_half(f32 t)
        {
            return !(t >= 0.5f);
        }
    } // namespace

    f32 evaluate_easing_function(easing_function kind, f32 t)
    {
        switch (kind)
        {
        case easing_function::linear:
            return t;
        case easing_function::in_sine:
            return 1.f - std::cos(t * half_pi);
        case easing_function::out_sine:
            return std::sin(t * half_pi);
        case easing_function::in_out_sine:
            return (std::cos(pi * t) - 1.f) * -0.5f;
        case easing_function::in_quad:
            return t * t;
        case easing_function::out_quad: {
            const f32 u = 1.f - t;
            return 1.f - u * u;
        }
        case easing_function::in_out_quad: {
            const f32 u = 2.f - 2.f * t;
            return is_first_half(t) ? 2.f * (t * t) : 1.f - u * u * 0.5f;
        }
        case easing_function::in_cubic:
            return t * t * t;
        case easing_function::out_cubic: {
            const f32 u = 1.f - t;
            return 1.f - u * u * u;
        }
        case easing_function::in_out_cubic: {
            const f32 u = 2.f - 2.f * t;
            return is_first_half(t) ? 4.f * (t * t * t) : 1.f - u * u * u * 0.5f;
        }
        case easing_function::in_quart:
            return t * t * t * t;
        case easing_function::out_quart: {
            const f32 u = 1.f - t;
            return 1.f - u * u * u * u;
        }
        case easing_function::in_out_quart: {
            const f32 u = 2.f - 2.f * t;
            return is_first_half(t) ? 8.f * (t * t * t * t) : 1.f - u * u * u * u * 0.5f;
        }
        case easing_function::in_quint:
            return t * t * t * t * t;
        case easing_function::out_quint: {
            const f32 u = 1.f - t;
            return 1.f - u * u * u * u * u;
        }
        case easing_function::in_out_quint: {
            const f32 u = 2.f - 2.f * t;
            return is_first_half(t) ? 16.f * (t * t * t * t * t) : 1.f - u * u * u * u * u * 0.5f;
        }
        case easing_function::in_expo:
            return std::abs(t) <= end_tolerance ? 0.f : std::exp2(10.f * t - 10.f);
        case easing_function::out_expo:
            return std::abs(t - 1.f) <= end_tolerance ? 1.f : 1.f - std::exp2(-10.f * t);
        case easing_function::in_out_expo:
            if (std::abs(t) <= end_tolerance)
            {
                return 0.f;
            }
            if (std::abs(t - 1.f) <= end_tolerance)
            {
                return 1.f;
            }
            return is_first_half(t) ? std::exp2(20.f * t - 10.f) * 0.5f : (2.f - std::exp2(10.f - 20.f * t)) * 0.5f;
        case easing_function::count:
            VELK_ASSERT(false);
            return 0.f;
        }
        return 0.f;
    }
} // namespace velk
