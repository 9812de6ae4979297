#pragma once

#include "engine/utility/integer_types.h"

#include <functional>

namespace velk
{
    class simulation;

    // The body of a parallel section: it processes the elements [begin, end)
    // of its range, in order.
    using simulation_parallel_body = std::function<void(u64 begin, u64 end)>;

    // How a section's range is cut into chunks.
    enum class simulation_partitioner : u8
    {
        // One contiguous chunk per thread of the arena, handed to
        // consecutive thread slots; no further splitting.
        static_chunks,
        // The task library's automatic cutting: a few chunks per thread,
        // split further while work is stolen.
        automatic,
    };

    // Runs the body over [0, count) on the worker threads of the current
    // arena with grain size 1 and the partitioner, in a task group context
    // of its own, and waits for it. Each executed chunk opens the chunk zone
    // once (none when it is null). An empty range creates no task. Takes no
    // lock: for sections nested inside a running one, which holds it.
    void run_parallel_chunks(u64 count, simulation_partitioner partitioner, const char* chunk_zone,
                             const simulation_parallel_body& body);

    // The same, holding the simulation's random stream lock for the whole
    // section, so that no body draws from it. An empty range runs no body
    // but still takes and gives back the lock. Bodies change only the entity
    // they run for and stage the rest; their callers commit it serially
    // afterwards.
    void run_parallel_section(simulation& simulation, u64 count, simulation_partitioner partitioner,
                              const char* chunk_zone, const simulation_parallel_body& body);
} // namespace velk
