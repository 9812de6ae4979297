#pragma once

namespace velk
{
    class serializer;

    // The fleet part of a unit definition: the unit is a fleet. Its fields come with the unit components.
    struct fleet_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, fleet_definition&) {}
} // namespace velk
