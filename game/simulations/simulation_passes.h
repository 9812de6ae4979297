#pragma once

// The two shapes of the tick's heavy phases, shared by the simulation's
// phases and their tests. Included by the simulation's phase sources only.

#include "engine/debugging/profile_zone.h"
#include "game/simulations/simulation_parallel_section.h"

#include <tbb/concurrent_vector.h>

#include <algorithm>
#include <vector>

namespace velk
{
    // The zones and the cutting of one pass: the parallel twin's zone, the
    // serial twin's zone, the zone each parallel chunk opens.
    struct simulation_pass_shape
    {
        const char* parallel_zone;
        const char* serial_zone;
        const char* chunk_zone;
        simulation_partitioner partitioner;
    };

    // Runs the per-entity update for each element of the range: in a
    // parallel section (the parallel zone, one chunk zone per chunk) when
    // is_parallel is set, else in range order (the serial zone, no lock, no
    // chunk zone). Within a chunk elements run first to last.
    template <typename EntityT, typename Update>
    void run_simulation_pass(simulation& simulation, const simulation_pass_shape& shape, bool is_parallel,
                             const std::vector<EntityT*>& range, Update&& update)
    {
        if (is_parallel)
        {
            const profile_zone zone(shape.parallel_zone);
            run_parallel_section(simulation, range.size(), shape.partitioner, shape.chunk_zone,
                                 [&range, &update](u64 begin, u64 end) {
                                     for (u64 i = begin; i < end; ++i)
                                     {
                                         update(range[i]);
                                     }
                                 });
        }
        else
        {
            const profile_zone zone(shape.serial_zone);
            for (EntityT* each : range)
            {
                update(each);
            }
        }
    }

    // The computer players' two passes over the bucket. Serially each player
    // runs pass 0 and, when it asks for it, pass 1 right after. In parallel
    // every player runs pass 0 in a parallel section, the players that ask
    // for pass 1 gathered in a concurrent vector; those then run pass 1
    // serially in ascending entity id, whatever order their first passes
    // finished in.
    template <typename PlayerT, typename Pass0, typename Pass1>
    void run_player_ai_passes(simulation& simulation, bool is_parallel, const std::vector<PlayerT*>& bucket,
                              Pass0&& pass_0, Pass1&& pass_1)
    {
        if (!is_parallel)
        {
            const profile_zone zone("update_player_ai_serial");
            for (PlayerT* each : bucket)
            {
                if (pass_0(*each))
                {
                    pass_1(*each);
                }
            }
            return;
        }
        std::vector<PlayerT*> pass_1_players;
        {
            const profile_zone zone("update_player_ai_parallel");
            tbb::concurrent_vector<PlayerT*> gathered;
            run_parallel_section(simulation, bucket.size(), simulation_partitioner::static_chunks,
                                 "playerai_update_pass_0", [&](u64 begin, u64 end) {
                                     for (u64 i = begin; i < end; ++i)
                                     {
                                         if (pass_0(*bucket[i]))
                                         {
                                             gathered.push_back(bucket[i]);
                                         }
                                     }
                                 });
            pass_1_players.assign(gathered.begin(), gathered.end());
        }
        if (pass_1_players.empty())
        {
            return;
        }
        // Ids are unique, so the order is total and any sort gives the same.
        std::sort(pass_1_players.begin(), pass_1_players.end(),
                  [](const PlayerT* a, const PlayerT* b) { return a->get_id() < b->get_id(); });
        const profile_zone pass_1_zone("playerai_update_pass_1");
        for (PlayerT* each : pass_1_players)
        {
            pass_1(*each);
        }
    }
} // namespace velk
