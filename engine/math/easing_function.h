#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The shape of a transition over t from 0 to 1.
    enum class easing_function : u32
    {
        linear = 0,
        in_sine = 1,
        out_sine = 2,
        in_out_sine = 3,
        in_quad = 4,
        out_quad = 5,
        in_out_quad = 6,
        in_cubic = 7,
        out_cubic = 8,
        in_out_cubic = 9,
        in_quart = 10,
        out_quart = 11,
        in_out_quart = 12,
        in_quint = 13,
        out_quint = 14,
        in_out_quint = 15,
        in_expo = 16,
        out_expo = 17,
        in_out_expo = 18,
        count = 19,
    };

    // The names that files use; the count asserts and names itself "???",
    // other values have the empty name.
    std::string_view easing_function_to_string(easing_function value);

    inline std::string_view to_string(easing_function value)
    {
        return easing_function_to_string(value);
    }

    // The eased value at t, which is not clamped. The count asserts and gives
    // 0; other values outside the enumeration give 0.
    f32 evaluate_easing_function(easing_function kind, f32 t);
} // namespace velk
