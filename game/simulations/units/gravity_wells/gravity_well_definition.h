#pragma once

namespace velk
{
    // The gravity-well part of a unit definition: a unit whose definition has
    // it is a gravity well. Its fields come with the gravity wells.
    struct gravity_well_definition
    {
    };
} // namespace velk
