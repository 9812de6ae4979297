#include "engine/utility/fletcher32.h"

#include <algorithm>

namespace velk
{
    u32 fletcher32(const u16* words, std::size_t word_count)
    {
        // With these start values no 32-bit sum overflows inside a block of
        // 360 words.
        constexpr std::size_t block_length = 360;
        u32 sum1 = 0xffff;
        u32 sum2 = 0xffff;
        while (word_count > 0)
        {
            const std::size_t block = std::min(word_count, block_length);
            word_count -= block;
            for (std::size_t i = 0; i < block; ++i)
            {
                sum1 += *words++;
                sum2 += sum1;
            }
            sum1 = (sum1 & 0xffff) + (sum1 >> 16);
            sum2 = (sum2 & 0xffff) + (sum2 >> 16);
        }
        return (((sum2 & 0xffff) + (sum2 >> 16)) << 16) | ((sum1 & 0xffff) + (sum1 >> 16));
    }
} // namespace velk
