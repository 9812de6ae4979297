// The checksum of a player's statistics after two hours of play (240
// snapshots of 82 values), against one fletcher32 pass over the snapshots'
// bytes, the least any checksum of them must read.

#include "engine/utility/fletcher32.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/statistics/player_statistics.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
    constexpr velk::u32 two_hours_of_snapshots = 240;

    // A player whose statistics hold the snapshots, with running totals
    // that change between them.
    void fill_two_hours(const velk::simulation& simulation, velk::player& owner)
    {
        for (velk::u32 i = 0; i < two_hours_of_snapshots; ++i)
        {
            for (velk::u64 type = 0; type < velk::player_statistic_count; ++type)
            {
                owner.statistics.add(static_cast<velk::player_statistic_type>(type),
                                     static_cast<velk::f32>((i * 31 + type * 7) % 97) - 40.f);
            }
            owner.statistics.take_snapshot(simulation, owner, velk::simulation_tick(i * 3'000), i % 5);
        }
    }

    void player_statistics_checksum(benchmark::State& state)
    {
        velk::testing::test_world world;
        velk::player* const owner = world.add_player(0);
        fill_two_hours(world.sim, *owner);
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(velk::make_checksum(owner->statistics));
        }
        state.SetItemsProcessed(state.iterations() * two_hours_of_snapshots);
    }
    BENCHMARK(player_statistics_checksum);

    void fletcher32_over_snapshot_bytes(benchmark::State& state)
    {
        velk::testing::test_world world;
        velk::player* const owner = world.add_player(0);
        fill_two_hours(world.sim, *owner);
        std::vector<velk::player_statistic_values> values;
        for (const velk::player_statistics_snapshot& each : owner->statistics.get_snapshots())
        {
            values.push_back(each.values);
        }
        const std::size_t word_count = values.size() * sizeof(velk::player_statistic_values) / sizeof(velk::u16);
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(velk::fletcher32(reinterpret_cast<const velk::u16*>(values.data()), word_count));
        }
        state.SetItemsProcessed(state.iterations() * two_hours_of_snapshots);
    }
    BENCHMARK(fletcher32_over_snapshot_bytes);
} // namespace
