#pragma once

#include "engine/utility/float_range.h"

namespace velk
{
    class serializer;

    // The fixture part of a unit definition: the unit sits in a gravity well
    // as a fixture (a star, a planet) and spins about a tilted axis. So far
    // the two ranges unit creation draws from; the other fields come with
    // the gravity wells.
    struct gravity_well_fixture_definition
    {
        // Degrees per second.
        float_range axis_rotation_speed;
        // Degrees.
        float_range axis_tilt_angle;
    };

    // "axis_rotation_speed" and "axis_tilt_angle".
    void serialize(serializer& s, gravity_well_fixture_definition& definition);
} // namespace velk
