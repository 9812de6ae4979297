#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // How much of the simulation's state a checksum covers.
    enum class simulation_checksum_quality : u32
    {
        // No checksum is taken.
        none = 0,
        // Counts and counters only: registry sizes and id counters.
        minimal = 1,
        // Everything of minimal plus every entity's own checksum.
        full = 2,
        // Handed to the units, players and physics, which decide what it
        // covers; the other registries count it as minimal.
        full_without_physics_goal = 3,
        count = 4,
    };

    // "none", "minimal", "full" or "full_without_physics_goal"; the count
    // asserts and gives "???", any other value gives the empty text.
    std::string_view to_string(simulation_checksum_quality quality);
} // namespace velk
