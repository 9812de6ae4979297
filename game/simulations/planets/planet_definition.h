#pragma once

namespace velk
{
    class serializer;

    // The planet part of a unit definition: a unit created from it as a planet fixture owns planet data. Its fields
    // come with the planets.
    struct planet_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, planet_definition&) {}
} // namespace velk
