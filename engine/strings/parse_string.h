#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <string_view>

namespace velk
{
    // Reads the decimal digits at the start of the text (no sign, no leading
    // space); what follows them is ignored ("12ab" gives 12). No leading digit
    // or a value beyond 64 bits is alerted and gives no value.
    std::optional<u64> parse_uint64_t(std::string_view text);

    // Reads the whole text as a 32-bit hexadecimal number, after an optional
    // "0x" prefix (lower-case x only); digits may be of either case. Gives no
    // value, silently, when the text is not exactly such a number.
    std::optional<u32> parse_hex_uint32_t(std::string_view text);
} // namespace velk
