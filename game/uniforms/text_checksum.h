#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The checksum of a text: the wrapping sum over its bytes of the byte
    // taken as a signed 8-bit value (1 for a zero byte) times its 1-based
    // position. An empty text gives 0.
    u32 make_text_checksum(std::string_view text);
} // namespace velk
