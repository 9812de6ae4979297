#pragma once

#include "engine/utility/integer_types.h"

#include <memory>

namespace velk
{
    // Owned bytes and their count.
    struct byte_buffer
    {
        std::unique_ptr<u8[]> data;
        u64 data_size = 0;
    };
} // namespace velk
