#pragma once

#include "engine/io/stream.h"

#include <string>
#include <vector>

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

    // The lines of a text, each without its "\n".
    inline std::vector<std::string> split_trace_lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::string::size_type start = 0;
        while (start < text.size())
        {
            const std::string::size_type end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }
} // namespace velk::testing
