#pragma once

namespace velk
{
    class serializer;

    // The torpedo part of a unit definition: its presence is all it holds.
    struct torpedo_definition
    {
    };

    // The part has no fields: any object under its key makes one.
    inline void serialize(serializer&, torpedo_definition&) {}
} // namespace velk
