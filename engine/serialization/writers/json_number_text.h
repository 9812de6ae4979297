#pragma once

#include "engine/utility/integer_types.h"

#include <string>

namespace velk
{
    // Appends the JSON text of a finite number: six decimals in fixed
    // notation with the trailing zeros trimmed to one (1.5 is 1.50, 3 is
    // 3.0, 0.1 is 0.10), or, where six decimals would not read back to the
    // same bits, the shortest text that does. A single-precision value must
    // read back as the same float after being read as a double and narrowed.
    void append_json_number(std::string& text, f64 value, bool is_single_precision);
} // namespace velk
