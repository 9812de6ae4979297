#pragma once

#include "engine/utility/integer_types.h"

#include <utility>

namespace velk
{
    // Checksums of records follow one convention: a record's checksum is the
    // wrapping 32-bit sum of its parts' checksums, a plain field counting as
    // fletcher32 of its bytes (fletcher32_of) and a sub-record by its own
    // make_checksum. Lists are position-weighted, so that their order counts.

    // A list element's checksum as it enters the weighted sum: 0 counts as 1,
    // so that an element whose checksum is 0 still changes the sum.
    constexpr u32 checksum_term(u32 checksum)
    {
        return checksum != 0 ? checksum : 1;
    }

    // The position-weighted checksum of a list: the wrapping sum over the
    // elements in order of checksum_term(element_checksum(element)) times the
    // element's 1-based position. An empty list gives 0.
    template <typename Range, typename ElementChecksum>
    u32 make_list_checksum(const Range& elements, ElementChecksum&& element_checksum)
    {
        u32 sum = 0;
        u32 position = 1;
        for (const auto& element : elements)
        {
            sum += checksum_term(static_cast<u32>(element_checksum(element))) * position;
            ++position;
        }
        return sum;
    }
} // namespace velk
