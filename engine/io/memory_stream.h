#pragma once

#include "engine/collections/byte_vector.h"
#include "engine/io/stream.h"

#include <memory>

namespace velk
{
    // A stream over bytes in memory. In read mode it reads an owned buffer; in
    // write mode it collects the written bytes in a byte_vector, which a new
    // stream can take over to read them back.
    class memory_stream final : public stream
    {
      public:
        // Read mode over the buffer, at position 0.
        memory_stream(std::unique_ptr<u8[]> buffer, u64 size);
        // Write mode into a new byte_vector of the given capacity.
        explicit memory_stream(u64 initial_capacity);
        // Reads back what a write-mode stream collected: takes over its
        // byte_vector, at position 0.
        memory_stream(memory_stream&& write_stream);

        memory_stream(const memory_stream&) = delete;
        memory_stream& operator=(const memory_stream&) = delete;
        memory_stream& operator=(memory_stream&&) = delete;

        u64 get_size() override;
        void seek(seek_origin origin, u64 offset) override;
        u64 read_bytes(void* data, u64 size) override;
        void write_bytes(const void* data, u64 size) override;
        void flush() override;

        // The bytes written and not yet read back; null in read mode.
        const byte_vector* get_write_buffer() const { return _write_buffer.get(); }

      private:
        std::unique_ptr<byte_vector> take_write_buffer();

        std::unique_ptr<u8[]> _read_buffer;
        u64 _read_size = 0;
        u64 _read_offset = 0;
        std::unique_ptr<byte_vector> _write_buffer;
    };
} // namespace velk
