#include "engine/serialization/serialize_object.h"

namespace velk
{
    void begin_object(serializer& s, std::string_view key)
    {
        if (s.is_reading())
        {
            s.get_reader().begin_object(key);
        }
        else
        {
            s.get_writer().begin_object(key);
        }
    }

    void end_object(serializer& s)
    {
        if (s.is_reading())
        {
            s.get_reader().end_object();
        }
        else
        {
            s.get_writer().end_object();
        }
    }
} // namespace velk
