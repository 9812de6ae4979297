#pragma once

#include "engine/utility/integer_types.h"

#include <functional>

namespace velk
{
    class simulation;

    // The body of a parallel section: it processes the elements [begin, end)
    // of its range, in order.
    using simulation_parallel_body = std::function<void(u64 begin, u64 end)>;

    // Runs the body over [0, count) on the worker threads with grain size 1,
    // holding the simulation's random stream lock for the whole section, so
    // that no body draws from it. An empty range runs no body but still
    // takes and gives back the lock. Bodies change only the entity they run
    // for and stage the rest; their callers commit it serially afterwards.
    void run_parallel_section(simulation& simulation, u64 count, const simulation_parallel_body& body);
} // namespace velk
