#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The three tracks along which a player raises its phase resonance.
    enum class player_phase_resonance_track_type : u32
    {
        combat = 0,
        movement = 1,
        utility = 2,
        count = 3,
    };
} // namespace velk
