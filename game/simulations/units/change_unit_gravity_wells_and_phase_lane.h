#pragma once

#include "game/simulations/units/unit_gravity_wells_and_phase_lane.h"

namespace velk
{
    class simulation;
    class unit;

    // Moves a committed unit (not a gravity well, not a phase lane) to the
    // place: the destination's incoming counts, then leaving the lane, leaving
    // the well, entering the lane, entering the well, each with its event, so
    // that listeners see every removal before any addition. A fleet follows
    // its leader in the same call. Unless skip_audit_log, the audit log gets
    // a line. The only caller of unit::set_current_gravity_well.
    void change_unit_gravity_wells_and_phase_lane(simulation& simulation, unit& moved,
                                                  const unit_gravity_wells_and_phase_lane& place, bool skip_audit_log);

    // The unit is released: a unit that is neither a well nor a lane is
    // placed nowhere without an audit line.
    void clear_unit_gravity_wells_and_phase_lane(simulation& simulation, unit& cleared);
} // namespace velk
