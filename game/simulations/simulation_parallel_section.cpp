#include "game/simulations/simulation_parallel_section.h"

#include "game/simulations/simulation.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

namespace velk
{
    void run_parallel_section(simulation& simulation, u64 count, const simulation_parallel_body& body)
    {
        simulation.lock_random_stream();
        if (count > 0)
        {
            tbb::task_group_context context;
            tbb::parallel_for(
                tbb::blocked_range<u64>(0, count, 1),
                [&body](const tbb::blocked_range<u64>& range) { body(range.begin(), range.end()); },
                tbb::auto_partitioner(), context);
        }
        simulation.unlock_random_stream();
    }
} // namespace velk
