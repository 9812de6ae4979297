#include "game/simulations/simulation.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>
#include <tbb/task_arena.h>

#include <functional>
#include <memory>

namespace
{
    // A world of eight gravity wells with the ships spread over them, every
    // parallel switch on in an arena of the given threads, or off (0).
    struct simulation_passes_world
    {
        explicit simulation_passes_world(std::int64_t ships, std::int64_t threads) : arena(threads > 0 ? threads : 1)
        {
            world.set_parallel(threads > 0);
            for (int i = 0; i < 8; ++i)
            {
                wells.push_back(world.place_gravity_well({2'000.0 * i, 0.0, 0.0}));
            }
            for (std::int64_t i = 0; i < ships; ++i)
            {
                world.create_unit("test_ship", wells[static_cast<std::size_t>(i % 8)], nullptr,
                                  {2'000.0 * static_cast<double>(i % 8), 0.0, static_cast<double>(i)});
            }
        }

        velk::testing::test_world world;
        std::vector<velk::unit*> wells;
        tbb::task_arena arena;
    };

    void run_phase(benchmark::State& state, const std::function<void(simulation_passes_world&)>& phase)
    {
        simulation_passes_world passes(state.range(0), state.range(1));
        for (auto _ : state)
        {
            passes.arena.execute([&] { phase(passes); });
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }

    void physics_phase(benchmark::State& state)
    {
        run_phase(state, [](simulation_passes_world& passes) { passes.world.sim.update_unit_physics(); });
    }

    void spatial_and_collision_phase(benchmark::State& state)
    {
        run_phase(state, [](simulation_passes_world& passes) {
            passes.world.sim.update_unit_spatial_and_collision(passes.wells);
        });
    }

    void weapons_phase(benchmark::State& state)
    {
        run_phase(state, [](simulation_passes_world& passes) { passes.world.sim.update_weapons(); });
    }

    void orders_phase(benchmark::State& state)
    {
        run_phase(state, [](simulation_passes_world& passes) { passes.world.sim.update_unit_orders(); });
    }

    // Serial (0 threads) against parallel at 2 and 8; the whole tick has 10 ms.
    void simulation_passes_args(benchmark::internal::Benchmark* benchmark)
    {
        benchmark->ArgsProduct({{5'000, 30'000}, {0, 2, 8}})->ArgNames({"units", "threads"});
        benchmark->Unit(benchmark::kMicrosecond);
    }
    BENCHMARK(physics_phase)->Apply(simulation_passes_args);
    BENCHMARK(spatial_and_collision_phase)->Apply(simulation_passes_args);
    BENCHMARK(weapons_phase)->Apply(simulation_passes_args);
    BENCHMARK(orders_phase)->Apply(simulation_passes_args);
} // namespace
