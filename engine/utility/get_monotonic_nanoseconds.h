#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The monotonic clock in nanoseconds since an arbitrary start. Time
    // stamps, intervals and timers read it; it never feeds the simulation.
    i64 get_monotonic_nanoseconds();
} // namespace velk
