#pragma once

namespace velk
{
    class serializer;

    // The weapons part of a unit definition: the unit's weapon mounts. Its fields come with the weapons.
    struct unit_weapons_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, unit_weapons_definition&) {}
} // namespace velk
