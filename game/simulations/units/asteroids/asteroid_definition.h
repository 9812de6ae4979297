#pragma once

namespace velk
{
    class serializer;

    // The asteroid part of a unit definition. Its fields come with the unit components.
    struct asteroid_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, asteroid_definition&) {}
} // namespace velk
