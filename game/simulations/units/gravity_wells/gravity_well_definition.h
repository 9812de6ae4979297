#pragma once

namespace velk
{
    class serializer;

    // The gravity-well part of a unit definition: a unit whose definition has
    // it is a gravity well. Its fields come with the gravity wells.
    struct gravity_well_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, gravity_well_definition&) {}
} // namespace velk
