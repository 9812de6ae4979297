#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // Seconds of the monotonic clock since the first call in the process, at
    // millisecond resolution; 0 on the first call. For presentation and
    // latency only: it never feeds the simulation.
    f64 get_elapsed_seconds();
} // namespace velk
