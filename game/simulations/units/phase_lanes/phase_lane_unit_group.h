#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class serializer;
    class unit;

    // Units travelling a lane together, shown as one with a dominant unit.
    struct phase_lane_unit_group
    {
        phase_lane_unit_group() = default;
        // Must be empty.
        ~phase_lane_unit_group();
        // A moved-from group is left empty.
        phase_lane_unit_group(phase_lane_unit_group&& other) noexcept;
        phase_lane_unit_group& operator=(phase_lane_unit_group&& other) noexcept;

        // Appends the unit; it becomes dominant when there is none or its
        // selection priority is strictly greater.
        void add_unit(unit& added);
        // Removes the unit; a new dominant unit is the remaining one with the
        // greatest priority, the first on ties. False when it was not here.
        bool remove_unit(unit& removed);

        std::vector<unit*> _units;
        unit* _dominant_unit = nullptr;
    };

    // "units", "dominant_unit".
    void serialize(serializer& s, phase_lane_unit_group& group);
    // The ordered id sum of its units.
    u32 make_checksum(const phase_lane_unit_group& group);
} // namespace velk
