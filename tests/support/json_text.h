#pragma once

#include "engine/serialization/json/json_string_reader.h"
#include "engine/serialization/json/json_string_writer.h"
#include "engine/serialization/serialize_object.h"

#include <functional>
#include <string>
#include <vector>

namespace velk::testing
{
    // The JSON text that the body writes through a serializer.
    inline std::string write_json_text(const std::function<void(serializer&)>& body)
    {
        json_string_writer w;
        body(w.get_serializer());
        return w.get_string();
    }

    // The JSON text of a record's fields in the root object.
    template <typename T> std::string to_json_text(T record)
    {
        json_string_writer w;
        serialize(w.get_serializer(), record);
        return w.get_string();
    }

    // Reads the record's fields from JSON text into the record, answering the
    // reader's error lines.
    template <typename T> std::vector<std::string> read_json_text(const std::string& text, T& record)
    {
        json_string_reader r(text, false);
        r.get_reader().set_log_errors_only(true);
        serialize(r.get_serializer(), record);
        return r.get_reader().get_errors();
    }
} // namespace velk::testing
