#pragma once

#include <string>

namespace velk
{
    class stream;

    // A text trace of what went into a checksum, one line per value, so that
    // the traces of two diverging peers can be compared line by line. A trace
    // without a stream swallows every line.
    class checksum_trace
    {
      public:
        checksum_trace() = default;
        // Lines go to the stream (not owned; may be null).
        explicit checksum_trace(stream* output) : _stream(output) {}

        // Writes the text and a single "\n". The text must hold no NUL
        // character.
        void write_line(const std::string& s);

      private:
        stream* _stream = nullptr;
    };
} // namespace velk
