#include "engine/serialization/serialize_float2.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize_float2(serializer& s, std::string_view key, float2& value)
    {
        begin_fixed_size_array(s, key, 2, true);
        serialize_element(s, value.x);
        serialize_element(s, value.y);
        end_array(s);
    }
} // namespace velk
