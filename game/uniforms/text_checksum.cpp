#include "game/uniforms/text_checksum.h"

#include "engine/utility/checksum.h"

namespace velk
{
    u32 make_text_checksum(std::string_view text)
    {
        // A text is a list of its bytes, each taken as a signed 8-bit value.
        return make_list_checksum(text, [](char c) { return static_cast<u32>(static_cast<i32>(static_cast<i8>(c))); });
    }
} // namespace velk
