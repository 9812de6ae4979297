#pragma once

namespace velk
{
    class unit;

    // Whether the unit's hyperspace state allows a jump at this moment. Until
    // the hyperspace state lands: its definition has a hyperspace part that
    // is enabled by default.
    bool can_unit_hyperspace_now(const unit& moving);
} // namespace velk
