#include "game/simulations/simulation.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/simulation_units.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
    constexpr std::size_t unit_release_benchmark_count = 10'000;

    void unit_release_benchmark_stage(velk::testing::test_world& world)
    {
        for (std::size_t i = 0; i < unit_release_benchmark_count; ++i)
        {
            world.stage_unit(world.make_params("test_ship"));
        }
    }

    void unit_release_benchmark_release_all(velk::testing::test_world& world)
    {
        for (velk::unit* each : world.sim.get_units().get_all_units())
        {
            world.sim.get_units().stage_release_unit(*each);
        }
    }

    // Committing the creation of 10,000 ships, against releasing them in one
    // batch (the benchmark below): the release of a batch should cost about
    // as much as its creation.
    void commit_created_units(benchmark::State& state)
    {
        velk::testing::test_world world;
        double total_seconds = 0.0;
        for (auto _ : state)
        {
            state.PauseTiming();
            unit_release_benchmark_stage(world);
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            world.sim.get_units().commit_create_units();
            total_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.PauseTiming();
            unit_release_benchmark_release_all(world);
            world.commit();
            world.listener.clear();
            state.ResumeTiming();
        }
        state.counters["ns_per_unit"] =
            total_seconds * 1e9 /
            (static_cast<double>(state.iterations()) * static_cast<double>(unit_release_benchmark_count));
    }
    BENCHMARK(commit_created_units)->Unit(benchmark::kMillisecond);

    void release_units_in_one_batch(benchmark::State& state)
    {
        velk::testing::test_world world;
        double total_seconds = 0.0;
        for (auto _ : state)
        {
            state.PauseTiming();
            unit_release_benchmark_stage(world);
            world.commit();
            unit_release_benchmark_release_all(world);
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            world.sim.get_units().commit_release_units();
            total_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.PauseTiming();
            world.listener.clear();
            state.ResumeTiming();
        }
        state.counters["ns_per_unit"] =
            total_seconds * 1e9 /
            (static_cast<double>(state.iterations()) * static_cast<double>(unit_release_benchmark_count));
    }
    BENCHMARK(release_units_in_one_batch)->Unit(benchmark::kMillisecond);

    // The end-of-tick look at the dead-unit queues with 10,000 dead wrecks
    // none of which is due (range 1), against empty queues (range 0): the
    // ratio should stay near 1, as only the queue fronts are read.
    void check_dead_unit_queues(benchmark::State& state)
    {
        velk::testing::test_world world;
        if (state.range(0) != 0)
        {
            for (std::size_t i = 0; i < unit_release_benchmark_count; ++i)
            {
                world.stage_unit(world.make_params("test_wreck"));
            }
            world.commit();
            for (velk::unit* each : world.sim.get_units().get_all_units())
            {
                each->get_health().try_make_dead(world.sim, velk::unit_death_context{});
            }
        }
        velk::simulation_units& units = world.sim.get_units();
        for (auto _ : state)
        {
            units.spawn_debris_of_due_dead_units();
            units.release_due_debris_units();
            units.release_due_dead_units();
        }
        state.PauseTiming();
        world.commit();
        state.ResumeTiming();
    }
    BENCHMARK(check_dead_unit_queues)->Arg(0)->Arg(1)->ArgName("dead_units")->Unit(benchmark::kMicrosecond);
} // namespace
