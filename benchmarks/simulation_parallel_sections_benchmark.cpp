#include "game/simulations/simulation.h"
#include "game/simulations/simulation_passes.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

namespace
{
    // One parallel section against its serial twin over the same units: the
    // per-tick step of units without physics, the body of the physics phase's
    // pass over them.
    void pass_over_units(benchmark::State& state)
    {
        velk::testing::test_world world;
        std::vector<velk::unit*> units;
        for (std::int64_t i = 0; i < state.range(0); ++i)
        {
            units.push_back(world.create_unit("test_asteroid", nullptr, nullptr, {static_cast<double>(i), 0.0, 0.0}));
        }
        const bool is_parallel = state.range(1) != 0;
        for (auto _ : state)
        {
            velk::run_simulation_pass(
                world.sim, {"parallel", "serial", "chunk", velk::simulation_partitioner::automatic}, is_parallel, units,
                [](velk::unit* each) { each->update_asteroid_transforms(0.1f); });
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    BENCHMARK(pass_over_units)->ArgsProduct({{100, 10'000, 30'000}, {0, 1}})->ArgNames({"units", "parallel"});

    // An empty section: the cost of taking the lock and starting the workers.
    void empty_section(benchmark::State& state)
    {
        velk::testing::test_world world;
        for (auto _ : state)
        {
            velk::run_parallel_section(world.sim, 0, velk::simulation_partitioner::static_chunks, nullptr,
                                       [](velk::u64, velk::u64) {});
        }
    }
    BENCHMARK(empty_section);
} // namespace
