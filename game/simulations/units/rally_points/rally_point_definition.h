#pragma once

namespace velk
{
    class serializer;

    // The rally-point part of a unit definition: its presence is all it holds.
    struct rally_point_definition
    {
    };

    // The part has no fields: any object under its key makes one.
    inline void serialize(serializer&, rally_point_definition&) {}
} // namespace velk
