#pragma once

#include "engine/utility/integer_types.h"

#include <vector>

namespace velk
{
    class simulation;
    class unit;

    // The phase-lane steps of the tick. The lane rules come with the phase
    // lanes; until then no lane is added, fixed up or released here.

    // Creates the lanes queued for the bucket's wells; true when it added any.
    inline bool try_add_new_phase_lanes(simulation&, const std::vector<unit*>&, const std::vector<unit*>&)
    {
        return false;
    }

    // Removes the lanes that moving wells made invalid; true when it changed any.
    inline bool fixup_invalid_phase_lanes(simulation&, const std::vector<unit*>&, u32)
    {
        return false;
    }

    // Releases the lanes whose delete tick has come; true when it released any.
    inline bool release_phase_lanes_marked_for_delete(simulation&)
    {
        return false;
    }

    // Lets the units whose moves use changed lanes plan again.
    inline void move_handle_phase_lanes_changed(simulation&) {}
} // namespace velk
