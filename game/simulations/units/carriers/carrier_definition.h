#pragma once

namespace velk
{
    class serializer;

    // The carrier part of a unit definition: the unit carries strikecraft. Its fields come with the unit components.
    struct carrier_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, carrier_definition&) {}
} // namespace velk
