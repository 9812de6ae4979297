#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/galaxy_offset.h"

namespace velk
{
    class unit;

    // An offset from a unit, resolved into a position when it is needed.
    struct unresolved_galaxy_offset
    {
        // Must be set.
        velk::unit* unit = nullptr;
        galaxy_offset offset;

        // The offset against the unit at the render instant, given as the
        // fraction of the way from the unit's previous tick (0) to its
        // current one (1): its position and basis are interpolated between
        // the two ticks.
        double3 resolve(f32 tick_fraction) const;

        // The offset against the unit as drawn in the given render frame: its
        // cached render position, with its cached basis when the frame has
        // one and its current basis otherwise; its current position and basis
        // when the frame is not cached.
        static double3 resolve_for_frame(const galaxy_offset& offset, u32 frame, const velk::unit* unit);
    };
} // namespace velk
