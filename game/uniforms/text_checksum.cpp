#include "game/uniforms/text_checksum.h"

namespace velk
{
    u32 make_text_checksum(std::string_view text)
    {
        u32 sum = 0;
        u32 position = 1;
        for (const char c : text)
        {
            const i8 byte = static_cast<i8>(c);
            const u32 term = byte != 0 ? static_cast<u32>(static_cast<i32>(byte)) : 1u;
            sum += term * position;
            ++position;
        }
        return sum;
    }
} // namespace velk
