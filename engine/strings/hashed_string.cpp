#include "engine/strings/hashed_string.h"

#include "engine/resources/resource_id.h"
#include "engine/serialization/serialize.h"

namespace velk
{
    hashed_string::hashed_string(std::string text) : _text(std::move(text)), _hash(hash_resource_id_text(_text)) {}

    void serialize(serializer& s, std::string_view key, hashed_string& value)
    {
        std::string text = value.get_text();
        serialize(s, key, text);
        if (s.is_reading())
        {
            value = hashed_string(std::move(text));
        }
    }

    void serialize_element(serializer& s, hashed_string& value)
    {
        std::string text = value.get_text();
        serialize_element(s, text);
        if (s.is_reading())
        {
            value = hashed_string(std::move(text));
        }
    }
} // namespace velk
