#pragma once

namespace velk
{
    class serializer;

    // The items part of a unit definition: item slots per level. Its fields come with the unit items.
    struct unit_items_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, unit_items_definition&) {}
} // namespace velk
