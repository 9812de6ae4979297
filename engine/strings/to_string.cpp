#include "engine/strings/to_string.h"

#include "engine/utility/assert.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        template <typename T> std::string number_to_string(T value, const to_string_params& params)
        {
            if (!params.precision.has_value())
            {
                return params.force_sign ? fmt::format("{:+g}", value) : fmt::format("{:g}", value);
            }
            // The formatting library ends the process on a negative precision.
            i32 precision = *params.precision;
            if (!VELK_CHECK(precision >= 0))
            {
                precision = 0;
            }
            return params.force_sign ? fmt::format("{:+.{}f}", value, precision)
                                     : fmt::format("{:.{}f}", value, precision);
        }
    } // namespace

    std::string float_to_string(float value, const to_string_params& params)
    {
        return number_to_string(value, params);
    }

    std::string double_to_string(double value, const to_string_params& params)
    {
        return number_to_string(value, params);
    }
} // namespace velk
