#pragma once

#include "engine/serialization/readers/json_reader.h"
#include "engine/serialization/serializer.h"

#include <string>

namespace velk
{
    // JSON text held in memory, read through its own serializer. The reader
    // is named "deserialization_wrapper" and reports its errors to the log.
    class json_string_reader
    {
      public:
        json_string_reader(std::string text, const bool& report_unused_keys);

        json_string_reader(const json_string_reader&) = delete;
        json_string_reader& operator=(const json_string_reader&) = delete;

        serializer& get_serializer() { return _serializer; }
        json_reader& get_reader() { return _reader; }

      private:
        json_reader _reader;
        serializer _serializer;
    };
} // namespace velk
