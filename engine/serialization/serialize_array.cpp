#include "engine/serialization/serialize_array.h"

namespace velk
{
    void begin_fixed_size_array(serializer& s, std::string_view key, u64 count, bool single_line)
    {
        if (s.is_reading())
        {
            u64 size = count;
            s.get_reader().begin_array(key, size, size_compression{}, true);
        }
        else
        {
            s.get_writer().begin_array(key, count, size_compression{}, true, single_line);
        }
    }

    void begin_fixed_size_array_element(serializer& s, u64 count, bool single_line)
    {
        if (s.is_reading())
        {
            u64 size = count;
            s.get_reader().begin_array_element(size, size_compression{}, true);
        }
        else
        {
            s.get_writer().begin_array_element(count, size_compression{}, true, single_line);
        }
    }

    void end_array(serializer& s)
    {
        if (s.is_reading())
        {
            s.get_reader().end_array();
        }
        else
        {
            s.get_writer().end_array();
        }
    }

    void end_array_element(serializer& s)
    {
        if (s.is_reading())
        {
            s.get_reader().end_array_element();
        }
        else
        {
            s.get_writer().end_array_element();
        }
    }
} // namespace velk
