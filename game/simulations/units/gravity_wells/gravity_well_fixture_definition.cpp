#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, gravity_well_fixture_definition& definition)
    {
        serialize(s, "axis_rotation_speed", definition.axis_rotation_speed);
        serialize(s, "axis_tilt_angle", definition.axis_tilt_angle);
    }
} // namespace velk
