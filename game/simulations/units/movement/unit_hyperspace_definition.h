#pragma once

namespace velk
{
    class serializer;

    // The hyperspace part of a unit definition: a unit whose definition has it can travel along phase lanes. Its
    // fields come with the unit movement.
    struct unit_hyperspace_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, unit_hyperspace_definition&) {}
} // namespace velk
