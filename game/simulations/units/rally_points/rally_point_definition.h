#pragma once

namespace velk
{
    class serializer;

    // The rally-point part of a unit definition: its presence is all it holds.
    struct rally_point_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, rally_point_definition&) {}
} // namespace velk
