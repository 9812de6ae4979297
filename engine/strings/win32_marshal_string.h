#pragma once

#include "engine/utility/integer_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    // UTF-8 to UTF-16 ("wide") text. Embedded NULs convert like any other
    // character; an ill-formed byte sequence becomes U+FFFD, so text cut inside
    // a multi-byte character still converts. A failure of the conversion itself
    // is alerted and gives "???".
    std::u16string utf8_to_wide_string(std::string_view text);

    // UTF-16 to UTF-8 text, with the same rules: an unpaired surrogate becomes
    // U+FFFD; a failure is alerted and gives "???".
    std::string wide_to_utf8_string(std::u16string_view text);

    // Converts an argument vector of NUL-terminated wide strings, in order.
    std::vector<std::string> wide_args_to_utf8(const char16_t* const* args, i32 count);
} // namespace velk
