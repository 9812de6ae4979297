#pragma once

#include "engine/utility/integer_types.h"

#include <string>
#include <string_view>

namespace velk
{
    class serializer;

    // A UTF-8 text with its 64-bit FNV-1a hash, for texts that are compared
    // often. A default one is empty with hash 0.
    class hashed_string
    {
      public:
        hashed_string() = default;
        explicit hashed_string(std::string text);

        const std::string& get_text() const { return _text; }
        u64 get_hash() const { return _hash; }

        friend bool operator==(const hashed_string& a, const hashed_string& b)
        {
            return a._hash == b._hash && a._text == b._text;
        }

      private:
        std::string _text;
        u64 _hash = 0;
    };

    // A plain string under the key; reading computes the hash again.
    void serialize(serializer& s, std::string_view key, hashed_string& value);
    // The same as a string element of the enclosing array.
    void serialize_element(serializer& s, hashed_string& value);
} // namespace velk
