#include "game/simulations/simulation.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
    // Stages and commits a batch of ships, then releases them again (not
    // timed). The counter "ns_per_unit" compares batch sizes: 30,000 units
    // should cost about as much per unit as 1,000 when staging and committing
    // grow linearly.
    void stage_and_commit_units(benchmark::State& state)
    {
        const auto count = static_cast<std::size_t>(state.range(0));
        velk::testing::test_world world(
            {.is_setup = true, .random_seed = 1, .options = {}, .preallocate_pools = state.range(1) != 0});
        double total_seconds = 0.0;
        for (auto _ : state)
        {
            const auto start = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < count; ++i)
            {
                world.stage_unit(world.make_params("test_ship"));
            }
            world.commit();
            const auto end = std::chrono::steady_clock::now();
            total_seconds += std::chrono::duration<double>(end - start).count();

            state.PauseTiming();
            for (velk::unit* each : world.sim.get_units().get_all_units())
            {
                world.sim.get_units().stage_release_unit(*each);
            }
            world.commit();
            world.listener.clear();
            state.ResumeTiming();
        }
        state.counters["ns_per_unit"] =
            total_seconds * 1e9 / (static_cast<double>(state.iterations()) * static_cast<double>(count));
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    BENCHMARK(stage_and_commit_units)
        ->ArgsProduct({{1'000, 30'000}, {0, 1}})
        ->ArgNames({"units", "preallocated"})
        ->Unit(benchmark::kMillisecond);
} // namespace
