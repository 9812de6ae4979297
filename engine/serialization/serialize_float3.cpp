#include "engine/serialization/serialize_float3.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize_float3(serializer& s, std::string_view key, float3& value)
    {
        begin_fixed_size_array(s, key, 3, true);
        serialize_element(s, value.x);
        serialize_element(s, value.y);
        serialize_element(s, value.z);
        end_array(s);
    }

    void serialize_element(serializer& s, float3& value)
    {
        begin_fixed_size_array_element(s, 3, true);
        serialize_element(s, value.x);
        serialize_element(s, value.y);
        serialize_element(s, value.z);
        end_array_element(s);
    }
} // namespace velk
