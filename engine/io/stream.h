#pragma once

#include "engine/io/byte_buffer.h"
#include "engine/utility/integer_types.h"

#include <string>

namespace velk
{
    enum class seek_origin : u32
    {
        // The offset is added to the position.
        current = 0,
        // The offset is the position.
        begin = 1,
        // File streams move to the end plus the offset, memory streams to the
        // end minus the offset.
        end = 2,
    };

    // The byte-stream interface of all file and buffer input and output.
    class stream
    {
      public:
        virtual ~stream();

        // The size of the readable content in bytes.
        virtual u64 get_size() = 0;
        virtual void seek(seek_origin origin, u64 offset) = 0;
        // Reads up to size bytes at the position; answers the count read.
        virtual u64 read_bytes(void* data, u64 size) = 0;
        virtual void write_bytes(const void* data, u64 size) = 0;
        virtual void flush() = 0;

        // The get_size() bytes from the current position; a short read asserts
        // and gives what was read.
        static std::string read_all(stream& stream);
        static byte_buffer read_all_bytes(stream& stream);
    };
} // namespace velk
