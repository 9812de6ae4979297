#pragma once

namespace velk
{
    // What a new gravity well is made with. Its fields come with the gravity
    // wells.
    struct gravity_well_params
    {
    };

    // What a new fixture of a gravity well is made as.
    struct gravity_well_fixture_params
    {
        // The fixture is a planet: a unit whose definition has a planet part
        // then owns planet data.
        bool is_planet = false;
    };
} // namespace velk
