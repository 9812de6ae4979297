#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class simulation;

    // The movement of a unit. So far the per-run calls of the tick and the
    // flag of a staged change of gravity well and phase lane; the move
    // segments come with the unit movement.
    class unit_move
    {
      public:
        // The unit's move update; stages at most one change of gravity well
        // and phase lane and marks the move for commit.
        void update_move_segments(simulation&, f32) {}
        // Brings a formation member into line with its leader's segment.
        void sync_with_formation_leader(simulation&) {}
        // Applies the staged change.
        void commit_gravity_well_and_phase_lane_change(simulation&) {}
        // Plans again a move whose lane path can no longer be used.
        void handle_phase_lanes_changed(simulation&) {}

        bool has_pending_commit() const { return _has_pending_commit; }
        void set_has_pending_commit(bool has_pending_commit) { _has_pending_commit = has_pending_commit; }

        this_unit_ptr this_unit;

      private:
        bool _has_pending_commit = false;
    };
} // namespace velk
