#include "game/simulations/abilities/ability.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/entities/entity_pools.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/players/player.h"
#include "game/simulations/research/research_subject.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/weapons/weapon.h"

#include <benchmark/benchmark.h>

namespace
{
    template <typename EntityT> double pool_bytes()
    {
        return static_cast<double>(sizeof(EntityT)) *
               static_cast<double>(velk::entity_pools::get_max_object_count(EntityT::entity_type));
    }

    // The memory the preallocated entity pools take, and the unit pool's
    // share of it, as counters; the timed part builds and drops the pools.
    void entity_pool_bytes(benchmark::State& state)
    {
        for (auto _ : state)
        {
            velk::entity_pools pools(true);
            benchmark::DoNotOptimize(&pools);
        }
        const double units = pool_bytes<velk::unit>();
        const double all = units + pool_bytes<velk::player>() + pool_bytes<velk::ability>() + pool_bytes<velk::buff>() +
                           pool_bytes<velk::weapon>() + pool_bytes<velk::formation>() +
                           pool_bytes<velk::research_subject>() + pool_bytes<velk::unit_item>();
        state.counters["unit_bytes"] = static_cast<double>(sizeof(velk::unit));
        state.counters["unit_pool_mib"] = units / (1024.0 * 1024.0);
        state.counters["all_pools_mib"] = all / (1024.0 * 1024.0);
        state.counters["unit_pool_share"] = units / all;
    }
    BENCHMARK(entity_pool_bytes)->Unit(benchmark::kMillisecond);
} // namespace
