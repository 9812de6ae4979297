#include "engine/serialization/json/json_string_reader.h"

namespace velk
{
    json_string_reader::json_string_reader(std::string text, const bool& report_unused_keys)
        : _reader(std::move(text), "deserialization_wrapper", report_unused_keys), _serializer(_reader)
    {
        _reader.set_log_errors_only(true);
    }
} // namespace velk
