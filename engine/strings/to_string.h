#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string>

namespace velk
{
    // How a floating-point number is written.
    struct to_string_params
    {
        // Digits after the decimal point; absent means the general format.
        std::optional<i32> precision;
        // Writes "+" before non-negative values.
        bool force_sign = false;
    };

    std::string float_to_string(float value, const to_string_params& params = {});
    std::string double_to_string(double value, const to_string_params& params = {});
} // namespace velk
