#pragma once

#include "engine/io/stream.h"

#include <string>

namespace velk::testing
{
    // A stream that collects what is written to it as text.
    class string_stream final : public stream
    {
      public:
        std::string text;

        u64 get_size() override { return text.size(); }
        void seek(seek_origin, u64) override {}
        u64 read_bytes(void*, u64) override { return 0; }
        void write_bytes(const void* data, u64 size) override { text.append(static_cast<const char*>(data), size); }
        void flush() override {}
    };
} // namespace velk::testing
