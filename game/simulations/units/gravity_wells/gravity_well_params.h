#pragma once

#include "engine/math/circle_cluster.h"

#include <vector>

namespace velk
{
    class unit;

    // What a new gravity well is made with.
    struct gravity_well_params
    {
        // Every player knows the well exists from the start.
        bool is_existence_known_to_all = false;
        // The inner move area's circles (centres relative to the well); none
        // leaves both move areas empty.
        std::vector<circle> move_area_circles;
        // The radius of the well's primary fixture; the inner area's first
        // circle never shrinks below it plus the definition's minimum.
        f32 primary_fixture_radius = 0.f;
        // The well this one orbits; none for a root.
        unit* orbit_parent = nullptr;
        // Turns the orbit against the parent's (or, for a root, makes it
        // counter-clockwise).
        bool is_retrograde_orbit = false;
        f32 orbit_speed_scalar = 1.f;
    };

    // What a new fixture of a gravity well is made as.
    struct gravity_well_fixture_params
    {
        // The fixture is a planet: a unit whose definition has a planet part
        // then owns planet data.
        bool is_planet = false;
    };
} // namespace velk
