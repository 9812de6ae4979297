#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/core/double3.h"

namespace velk
{
    // A whole turn of a planet's structure plate, in radians.
    inline constexpr f32 plate_full_turn = 6.2831855f;

    // Whether the spin lies in [0, 2 pi].
    constexpr bool is_plate_spin_normalized(f32 spin)
    {
        return spin >= 0.f && spin <= plate_full_turn;
    }

    // One wrap into [0, 2 pi]: a value inside stays; above, it loses a turn
    // but stays at most 2 pi; below 0 it gains a turn but stays at least 0.
    f32 normalize_plate_spin(f32 spin);

    // Where a position lies on a plate about the centre.
    struct plate_spin_of_position
    {
        f32 distance = 0.f;
        f32 spin = 0.f;
    };

    // The distance from the centre and the signed angle about the up axis
    // from (1, 0, 0) to the position, normalized; a position within 1e-6 of
    // the centre has spin 0.
    plate_spin_of_position get_plate_spin_of_position(const double3& centre, const double3& position);
} // namespace velk
