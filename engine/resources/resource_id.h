#pragma once

#include "engine/utility/integer_types.h"

#include <string>
#include <string_view>

namespace velk
{
    class reader;
    class writer;

    // The name of a resource as data and code write it: the id text (UTF-8,
    // with or without an extension, sometimes with a folder part), the 64-bit
    // FNV-1a hash of the text, and the text of whatever referenced it (the
    // file being read, or a fixed label from code), used only in messages.
    class resource_id
    {
      public:
        resource_id();
        explicit resource_id(std::string text, std::string id_source = {});

        bool empty() const { return _text.empty(); }
        const std::string& get_text() const { return _text; }
        u64 get_hash() const { return _hash; }
        const std::string& get_id_source() const { return _id_source; }

        // Reads the id text under the key as a string, exactly as the reader
        // gives it (the format undoes its own escaping), with the reader's
        // current path as the source.
        static resource_id read(reader& source, std::string_view key);
        // Writes the id text under the key as a string.
        static void write(writer& destination, std::string_view key, const resource_id& id);

        // Ids name the same resource when their texts are equal; the source
        // does not count.
        friend bool operator==(const resource_id& a, const resource_id& b)
        {
            return a._hash == b._hash && a._text == b._text;
        }

      private:
        std::string _text;
        u64 _hash;
        std::string _id_source;
    };

    // The 64-bit FNV-1a hash of the text's bytes.
    u64 hash_resource_id_text(std::string_view text);
} // namespace velk
