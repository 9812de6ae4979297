#pragma once

namespace velk
{
    class serializer;

    // The exotic-factory part of a unit definition: the unit builds exotics. Its fields come with the unit
    // components.
    struct exotic_factory_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, exotic_factory_definition&) {}
} // namespace velk
