#include "engine/serialization/json/json_string_writer.h"

#include "engine/utility/assert.h"

namespace velk
{
    json_string_writer::json_string_writer()
        : _stream(1024), _json_writer(std::make_unique<json_writer>(_stream, std::string(), std::nullopt)),
          _serializer(*_json_writer)
    {
    }

    std::string json_string_writer::get_string()
    {
        VELK_ASSERT(_json_writer != nullptr);
        _json_writer.reset();
        const byte_vector* bytes = _stream.get_write_buffer();
        if (!VELK_CHECK(bytes != nullptr))
        {
            return {};
        }
        return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }
} // namespace velk
