#pragma once

namespace velk
{
    class serializer;

    // The phase-lane part of a unit definition: a unit whose definition has it is a phase lane. Its fields come with
    // the phase lanes.
    struct phase_lane_definition
    {
    };

    // Reads or writes the part's fields (none yet).
    inline void serialize(serializer&, phase_lane_definition&) {}
} // namespace velk
