#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/io/stream.h"
#include "engine/utility/integer_types.h"

#include <string>

namespace velk::testing
{
    // Up to size bytes read from the stream, as text.
    inline std::string read_stream_text(stream& stream, u64 size)
    {
        std::string text(size, '.');
        text.resize(stream.read_bytes(text.data(), size));
        return text;
    }

    // The buffer's bytes as text.
    inline std::string byte_buffer_text(const byte_buffer& buffer)
    {
        return std::string(reinterpret_cast<const char*>(buffer.data.get()), buffer.data_size);
    }
} // namespace velk::testing
