#pragma once

// The two shapes of the tick's heavy phases, shared by the simulation's
// phases and their tests. Included by the simulation's phase sources only.

#include "engine/debugging/profile_zone.h"
#include "game/simulations/simulation_parallel_section.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace velk
{
    // Runs the per-entity update for each element of the range: in a
    // parallel section (zone parallel_zone) when is_parallel is set, else in
    // range order (zone serial_zone).
    template <typename EntityT, typename Update>
    void run_simulation_pass(simulation& simulation, const char* parallel_zone, const char* serial_zone,
                             bool is_parallel, const std::vector<EntityT*>& range, Update&& update)
    {
        if (is_parallel)
        {
            const profile_zone zone(parallel_zone);
            run_parallel_section(simulation, range.size(), [&range, &update](u64 begin, u64 end) {
                for (u64 i = begin; i < end; ++i)
                {
                    update(range[i]);
                }
            });
        }
        else
        {
            const profile_zone zone(serial_zone);
            for (EntityT* each : range)
            {
                update(each);
            }
        }
    }

    // The computer players' two passes over the bucket. Serially each player
    // runs pass 0 and, when it asks for it, pass 1 right after. In parallel
    // every player runs pass 0 in a parallel section, collecting the players
    // that ask for pass 1; those then run pass 1 serially in ascending entity
    // id, whatever order their first passes finished in.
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
        const profile_zone zone("update_player_ai_parallel");
        std::mutex pass_1_mutex;
        std::vector<PlayerT*> pass_1_players;
        run_parallel_section(simulation, bucket.size(), [&](u64 begin, u64 end) {
            for (u64 i = begin; i < end; ++i)
            {
                if (pass_0(*bucket[i]))
                {
                    const std::lock_guard<std::mutex> lock(pass_1_mutex);
                    pass_1_players.push_back(bucket[i]);
                }
            }
        });
        if (pass_1_players.empty())
        {
            return;
        }
        const profile_zone pass_1_zone("playerai_update_pass_1");
        std::sort(pass_1_players.begin(), pass_1_players.end(),
                  [](const PlayerT* a, const PlayerT* b) { return a->get_id() < b->get_id(); });
        for (PlayerT* each : pass_1_players)
        {
            pass_1(*each);
        }
    }
} // namespace velk
