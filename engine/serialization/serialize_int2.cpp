#include "engine/serialization/serialize_int2.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize_int2(serializer& s, std::string_view key, int2& value)
    {
        begin_fixed_size_array(s, key, 2, true);
        serialize_element(s, value.x);
        serialize_element(s, value.y);
        end_array(s);
    }

    void serialize_int2_element(serializer& s, int2& value)
    {
        begin_fixed_size_array_element(s, 2, true);
        serialize_element(s, value.x);
        serialize_element(s, value.y);
        end_array_element(s);
    }

    void serialize_int2_with_default(serializer& s, std::string_view key, int2& value, const int2& default_value)
    {
        detail::serialize_with_default_using(s, key, value, default_value, &serialize_int2);
    }
} // namespace velk
