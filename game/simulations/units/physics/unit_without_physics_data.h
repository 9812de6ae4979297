#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/physics/unit_tick_transforms.h"

namespace velk
{
    class serializer;

    // The transforms of a unit that physics does not move.
    struct unit_without_physics_data
    {
        unit_tick_transforms transforms;
        // Added during a step and applied at its end, so 0 between ticks:
        // not part of the stored state.
        float3 gravity_well_displacement;
    };

    // The transforms under "basis".
    void serialize(serializer& s, unit_without_physics_data& data);

    // F(current orientation) + the current position's double3 checksum +
    // F(previous orientation) + the previous position's + the kept
    // position's + F(velocity). Taken between ticks only: a displacement
    // not yet applied is a programming error.
    u32 make_checksum(const unit_without_physics_data& data);
} // namespace velk
