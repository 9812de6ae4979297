#include "game/simulations/core/double3.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize_double3(serializer& s, std::string_view key, double3& value)
    {
        begin_fixed_size_array(s, key, 3, true);
        serialize_element(s, value.x);
        serialize_element(s, value.y);
        serialize_element(s, value.z);
        end_array(s);
        check_finite_after_read(s, key, value.x);
        check_finite_after_read(s, key, value.y);
        check_finite_after_read(s, key, value.z);
    }

    u32 make_checksum_double3(const double3& value)
    {
        return fletcher32_of(value.x) + fletcher32_of(value.y) + fletcher32_of(value.z);
    }
} // namespace velk
