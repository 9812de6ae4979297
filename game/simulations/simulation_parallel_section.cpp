#include "game/simulations/simulation_parallel_section.h"

#include "engine/debugging/profile_zone.h"
#include "game/simulations/simulation.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

#include <optional>

namespace velk
{
    void run_parallel_chunks(u64 count, simulation_partitioner partitioner, const char* chunk_zone,
                             const simulation_parallel_body& body)
    {
        if (count == 0)
        {
            return;
        }
        const auto run_chunk = [&body, chunk_zone](const tbb::blocked_range<u64>& range) {
            std::optional<profile_zone> zone;
            if (chunk_zone != nullptr)
            {
                zone.emplace(chunk_zone);
            }
            body(range.begin(), range.end());
        };
        tbb::task_group_context context;
        const tbb::blocked_range<u64> range(0, count, 1);
        if (partitioner == simulation_partitioner::static_chunks)
        {
            tbb::parallel_for(range, run_chunk, tbb::static_partitioner(), context);
        }
        else
        {
            tbb::parallel_for(range, run_chunk, tbb::auto_partitioner(), context);
        }
    }

    void run_parallel_section(simulation& simulation, u64 count, simulation_partitioner partitioner,
                              const char* chunk_zone, const simulation_parallel_body& body)
    {
        simulation.lock_random_stream();
        run_parallel_chunks(count, partitioner, chunk_zone, body);
        simulation.unlock_random_stream();
    }
} // namespace velk
