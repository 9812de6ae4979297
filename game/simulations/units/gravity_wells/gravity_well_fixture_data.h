#pragma once

#include "engine/math/float3.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;

    // The component of a unit that sits in a gravity well as a fixture: how
    // it spins. The direction of the spin is settled when the fixture enters
    // its well; until then it turns clockwise.
    struct gravity_well_fixture_data
    {
        // Radians per second.
        f32 axis_rotation_speed = 0.f;
        // Unit length.
        float3 _rotation_axis;
        bool axis_rotation_direction_is_clockwise = true;

        this_unit_ptr this_unit;
    };

    // "axis_rotation_speed" (a missing key reads 0), "_rotation_axis", "axis_rotation_direction_is_clockwise".
    void serialize(serializer& s, gravity_well_fixture_data& data);
    // b(clockwise) + F(rotation axis) + F(axis rotation speed).
    u32 make_checksum(const gravity_well_fixture_data& data);
} // namespace velk
