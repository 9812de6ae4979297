#include "engine/resources/resource_id.h"

#include "engine/serialization/reader.h"
#include "engine/serialization/writer.h"

namespace velk
{
    u64 hash_resource_id_text(std::string_view text)
    {
        u64 hash = 14695981039346656037ull;
        for (const char c : text)
        {
            hash ^= static_cast<u8>(c);
            hash *= 1099511628211ull;
        }
        return hash;
    }

    resource_id::resource_id() : _hash(hash_resource_id_text({})) {}

    resource_id::resource_id(std::string text, std::string id_source)
        : _text(std::move(text)), _hash(hash_resource_id_text(_text)), _id_source(std::move(id_source))
    {
    }

    resource_id resource_id::read(reader& source, std::string_view key)
    {
        // Backslashes of folder parts arrive unescaped: the JSON reader undoes
        // the escaping the JSON writer did, and binary data holds the text
        // as it is, so any further collapsing would change ids such as
        // "\\server\share".
        std::string text;
        source.read_string(key, text);
        return resource_id(std::move(text), source.get_current_path());
    }

    void resource_id::write(writer& destination, std::string_view key, const resource_id& id)
    {
        destination.write_string(key, id.get_text());
    }
} // namespace velk
