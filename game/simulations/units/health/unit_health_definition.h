#pragma once

namespace velk
{
    class serializer;

    // The health part of a unit definition: hull, armor, shields and death. Its fields come with the unit
    // components.
    struct unit_health_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, unit_health_definition&) {}
} // namespace velk
