#pragma once

namespace velk
{
    class serializer;

    // The build part of a unit definition: the unit can be built. Its fields come with the unit components.
    struct unit_build_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, unit_build_definition&) {}
} // namespace velk
