#pragma once

namespace velk
{
    class serializer;

    // The torpedo part of a unit definition: its presence is all it holds.
    struct torpedo_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, torpedo_definition&) {}
} // namespace velk
