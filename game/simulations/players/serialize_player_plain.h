#pragma once

#include "engine/serialization/serialize_object.h"
#include "engine/serialization/serializer.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace velk
{
    // The plain form of the player definition files: always written, with
    // no presence flag. Text finds values by key, so a missing key there
    // keeps the value as it is; a positional twin (binary) always holds the
    // value at its place. serialize_value(s, key) reads or writes the value
    // itself. Answers false for a key missing from the text.
    template <typename SerializeValue>
    bool serialize_player_plain(serializer& s, std::string_view key, SerializeValue&& serialize_value)
    {
        // Only the formats that find each value by its key can resume after
        // an error; those are the ones where a key may be missing.
        if (s.is_reading() && s.get_reader().can_resume_after_error())
        {
            bool is_present = false;
            s.get_reader().read_presence(key, is_present);
            if (!is_present)
            {
                return false;
            }
        }
        serialize_value(s, key);
        return true;
    }

    // An object under the key holding one record per value of the
    // enumeration, each under the value's name (`to_string`) as a plain key:
    // a name missing from the text keeps its record.
    template <typename Enum, typename Record, std::size_t Count>
    void serialize_player_plain_records_by_name(serializer& s, std::string_view key, std::array<Record, Count>& records)
    {
        begin_object(s, key);
        for (std::size_t i = 0; i < Count; ++i)
        {
            serialize_player_plain(
                s, to_string(static_cast<Enum>(i)),
                [&records, i](serializer& s, std::string_view name) { serialize_object(s, name, records[i]); });
        }
        end_object(s);
    }
} // namespace velk
