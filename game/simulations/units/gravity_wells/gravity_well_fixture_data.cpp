#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"

namespace velk
{
    void serialize(serializer& s, gravity_well_fixture_data& data)
    {
        serialize_float_with_default(s, "axis_rotation_speed", data.axis_rotation_speed, 0.f);
        serialize_finite_float3(s, "_rotation_axis", data._rotation_axis);
        serialize(s, "axis_rotation_direction_is_clockwise", data.axis_rotation_direction_is_clockwise);
    }

    u32 make_checksum(const gravity_well_fixture_data& data)
    {
        return checksum_bool(data.axis_rotation_direction_is_clockwise) + fletcher32_of(data._rotation_axis) +
               fletcher32_of(data.axis_rotation_speed);
    }
} // namespace velk
