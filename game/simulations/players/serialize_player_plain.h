#pragma once

#include "engine/serialization/serializer.h"

#include <string_view>

namespace velk
{
    // The plain form of the player definition files: always written; read
    // only when the key is there, so that a missing key keeps the value as
    // it is. serialize_value(s, key) reads or writes the value itself.
    template <typename SerializeValue>
    void serialize_player_plain(serializer& s, std::string_view key, SerializeValue&& serialize_value)
    {
        if (s.is_reading())
        {
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            if (!is_present)
            {
                return;
            }
        }
        else
        {
            s.get_writer().write_presence(key, true);
        }
        serialize_value(s, key);
    }
} // namespace velk
