#pragma once

namespace velk
{
    class serializer;

    // The strikecraft part of a unit definition. Its fields come with the strikecraft.
    struct strikecraft_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, strikecraft_definition&) {}
} // namespace velk
