#pragma once

#include "game/simulations/core/galaxy_transform.h"

namespace velk
{
    class serializer;

    // Where a unit was at the previous tick and is at the current one.
    struct unit_tick_transforms
    {
        // The transform before the last step.
        galaxy_transform previous_basis;
        // The previous position moved by the step's gravity-well displacement.
        double3 previous_position_after_gravity_well_displacement;
        // The current transform.
        galaxy_transform basis;
        float3 basis_velocity;

        // The velocity over the last step: (current position - previous
        // position) / the step's seconds, which must be positive.
        void update_velocity(f32 step_seconds);

        // The position at the fraction of the way from the previous tick (0)
        // to the current one (1): the difference is taken in double precision,
        // narrowed to float, scaled and added to the previous position.
        double3 get_interpolated_position(f32 fraction) const;

        // The orientation at the fraction of the way from the previous tick to
        // the current one, interpolated spherically.
        float3x3 get_interpolated_orientation(f32 fraction) const;
    };

    // "basis", "previous_basis",
    // "previous_position_after_gravity_well_displacement" and
    // "basis_velocity"; what is not finite is a reader error.
    void serialize(serializer& s, unit_tick_transforms& transforms);

    // The Fletcher-32 of the current rotation, the hash of the current
    // position, the same for the previous transform, the hash of the
    // displaced previous position and the Fletcher-32 of the velocity.
    u32 make_checksum(const unit_tick_transforms& transforms);
} // namespace velk
