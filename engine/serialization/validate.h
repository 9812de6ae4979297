#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    class reader;

    // Checks made by serialize functions after reading: a value that is not
    // >= 0 (negative or NaN) adds "'{key}' must be >= 0".
    void validate_non_negative(reader& r, std::string_view key, f32 value);

    // The same on a float handed over as its 32-bit pattern.
    void validate_non_negative_bits(reader& r, std::string_view key, u32 bits);
} // namespace velk
