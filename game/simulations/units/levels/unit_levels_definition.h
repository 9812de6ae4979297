#pragma once

namespace velk
{
    class serializer;

    // The levels part of a unit definition: experience levels. Its fields come with the unit components.
    struct unit_levels_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, unit_levels_definition&) {}
} // namespace velk
