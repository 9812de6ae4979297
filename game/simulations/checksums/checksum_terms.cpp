#include "game/simulations/checksums/checksum_terms.h"

namespace velk
{
    u32 checksum_text(std::string_view text)
    {
        return make_list_checksum(text, [](char c) {
            // char may be signed or not; the checksum takes the byte as signed.
            return static_cast<u32>(static_cast<i32>(static_cast<i8>(static_cast<u8>(c))));
        });
    }
} // namespace velk
