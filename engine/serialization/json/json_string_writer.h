#pragma once

#include "engine/io/memory_stream.h"
#include "engine/serialization/serializer.h"
#include "engine/serialization/writers/json_writer.h"

#include <memory>
#include <string>

namespace velk
{
    // Produces JSON text in memory through its own serializer: a writer with
    // an empty name and no version over a memory stream.
    class json_string_writer
    {
      public:
        json_string_writer();

        json_string_writer(const json_string_writer&) = delete;
        json_string_writer& operator=(const json_string_writer&) = delete;

        serializer& get_serializer() { return _serializer; }

        // Closes the root object and returns the whole text. It finishes the
        // text: it is called once, and the serializer is not used afterwards.
        std::string get_string();

      private:
        memory_stream _stream;
        std::unique_ptr<json_writer> _json_writer;
        serializer _serializer;
    };
} // namespace velk
