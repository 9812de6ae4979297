#pragma once

namespace velk
{
    class serializer;

    // The AI part of a unit definition: a unit whose definition has it runs the unit AI. Its fields come with the
    // unit components.
    struct unit_ai_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, unit_ai_definition&) {}
} // namespace velk
