#include "benchmarks/silence_logs.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/serialization/simulation_state_data.h"
#include "game/simulations/simulation.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
    // A world of the given number of units: gravity wells, each with ships
    // of two players (every tenth a rally point, which has no physics data).
    void fill_benchmark_world(velk::testing::test_world& world, std::size_t unit_count)
    {
        velk::player* const owners[2] = {world.add_player(0), world.add_player(1)};
        const std::size_t well_count = unit_count / 500 + 1;
        std::vector<velk::unit*> wells;
        for (std::size_t i = 0; i < well_count; ++i)
        {
            wells.push_back(world.place_gravity_well({static_cast<double>(i) * 10'000.0, 0.0, 0.0}));
        }
        for (std::size_t i = wells.size(); i < unit_count; ++i)
        {
            velk::create_unit_params params = world.make_params(i % 10 == 0 ? "test_rally_point" : "test_ship",
                                                                {static_cast<double>(i % 1'000), 0.0, 0.0});
            params.current_gravity_well = wells[i % wells.size()];
            params.owner_player = owners[i % 2];
            world.stage_unit(params);
        }
        world.commit();
    }

    velk::testing::test_world_options preallocated_world()
    {
        velk::testing::test_world_options options;
        options.preallocate_pools = true;
        return options;
    }

    // The two-pass writer; "bytes" is the data's size.
    void make_state_data(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        velk::testing::test_world world(preallocated_world());
        fill_benchmark_world(world, static_cast<std::size_t>(state.range(0)));
        auto& factories = velk::testing::test_world_data::get().factories();
        velk::u64 bytes = 0;
        for (auto _ : state)
        {
            const velk::simulation_state_data data = velk::make_simulation_state_data(factories, world.sim);
            bytes = data.size;
            benchmark::DoNotOptimize(data.data.get());
        }
        state.counters["bytes"] = static_cast<double>(bytes);
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    }
    BENCHMARK(make_state_data)->Arg(5'000)->Arg(30'000)->ArgName("units")->Unit(benchmark::kMillisecond);

    // The read into a fresh simulation with its checks and rebuild; the
    // fresh world is made and torn down outside the timing.
    void load_state_data(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        velk::testing::test_world world(preallocated_world());
        fill_benchmark_world(world, static_cast<std::size_t>(state.range(0)));
        auto& factories = velk::testing::test_world_data::get().factories();
        const velk::simulation_state_data data = velk::make_simulation_state_data(factories, world.sim);
        for (auto _ : state)
        {
            state.PauseTiming();
            auto loaded = std::make_unique<velk::testing::test_world>(velk::testing::test_world_options::not_set_up());
            state.ResumeTiming();
            const bool is_loaded = velk::load_simulation_state_data(factories, data.get_bytes(), loaded->sim);
            benchmark::DoNotOptimize(is_loaded);
            state.PauseTiming();
            loaded.reset();
            state.ResumeTiming();
        }
        state.counters["bytes"] = static_cast<double>(data.size);
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size));
    }
    BENCHMARK(load_state_data)->Arg(5'000)->Arg(30'000)->ArgName("units")->Unit(benchmark::kMillisecond);

    // The floor both are measured against: copying the same number of bytes.
    void copy_state_data_bytes(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        velk::testing::test_world world(preallocated_world());
        fill_benchmark_world(world, static_cast<std::size_t>(state.range(0)));
        const velk::simulation_state_data data =
            velk::make_simulation_state_data(velk::testing::test_world_data::get().factories(), world.sim);
        std::vector<velk::u8> copy(data.size);
        for (auto _ : state)
        {
            std::memcpy(copy.data(), data.data.get(), data.size);
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }
        state.counters["bytes"] = static_cast<double>(data.size);
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size));
    }
    BENCHMARK(copy_state_data_bytes)->Arg(5'000)->Arg(30'000)->ArgName("units")->Unit(benchmark::kMicrosecond);

    // The full checksum visits every entity; the minimal one touches only
    // counters and must not grow with the units.
    void make_checksum(benchmark::State& state)
    {
        velk::benchmarks::silence_logs();
        velk::testing::test_world world(preallocated_world());
        fill_benchmark_world(world, static_cast<std::size_t>(state.range(0)));
        const auto quality = static_cast<velk::simulation_checksum_quality>(state.range(1));
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(world.sim.make_checksum(quality, nullptr));
        }
    }
    BENCHMARK(make_checksum)
        ->ArgsProduct({{5'000, 30'000},
                       {static_cast<std::int64_t>(velk::simulation_checksum_quality::minimal),
                        static_cast<std::int64_t>(velk::simulation_checksum_quality::full)}})
        ->ArgNames({"units", "quality"})
        ->Unit(benchmark::kMicrosecond);
} // namespace
