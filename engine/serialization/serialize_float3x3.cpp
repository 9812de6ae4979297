#include "engine/serialization/serialize_float3x3.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize_float3x3(serializer& s, std::string_view key, float3x3& value)
    {
        begin_fixed_size_array(s, key, 9, true);
        for (float3* row : {&value.r0, &value.r1, &value.r2})
        {
            serialize_element(s, row->x);
            serialize_element(s, row->y);
            serialize_element(s, row->z);
        }
        end_array(s);
    }
} // namespace velk
