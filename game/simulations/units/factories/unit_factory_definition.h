#pragma once

namespace velk
{
    class serializer;

    // The unit-factory part of a unit definition: the unit builds units. Its fields come with the unit factories.
    struct unit_factory_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, unit_factory_definition&) {}
} // namespace velk
