#include "engine/random/random_stream.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/spatial/attackable_unit_grid.h"
#include "game/simulations/units/spatial/unit_spatial_functions.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>
#include <tbb/task_arena.h>

namespace
{
    // One well with the ships spread over a square whose side grows with
    // their count, so that each ship has a few neighbours.
    struct spatial_sweep_world
    {
        explicit spatial_sweep_world(std::int64_t ships) : well(world.place_gravity_well({}))
        {
            velk::random_stream stream(3);
            const float side = 40.f * static_cast<float>(ships) / 30.f + 200.f;
            for (std::int64_t i = 0; i < ships; ++i)
            {
                units.push_back(world.create_unit("test_ship", well, nullptr,
                                                  {stream.next_float(0.f, side), 0.0, stream.next_float(0.f, side)}));
            }
        }

        velk::testing::test_world world;
        velk::unit* well = nullptr;
        std::vector<velk::unit*> units;
    };

    void spatial_sweep_well(benchmark::State& state)
    {
        spatial_sweep_world sweep(state.range(0));
        const bool is_parallel = state.range(1) > 0;
        tbb::task_arena arena(is_parallel ? static_cast<int>(state.range(1)) : 1);
        for (auto _ : state)
        {
            arena.execute([&] { velk::update_gravity_well_spatial_data(sweep.world.sim, *sweep.well, is_parallel); });
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }

    // Every pair of the same units tested, as the sweep avoids.
    void spatial_sweep_brute_force(benchmark::State& state)
    {
        spatial_sweep_world sweep(state.range(0));
        velk::update_gravity_well_spatial_data(sweep.world.sim, *sweep.well, false);
        for (auto _ : state)
        {
            std::int64_t pairs = 0;
            for (std::size_t i = 0; i < sweep.units.size(); ++i)
            {
                const velk::spatial_aabb& a = sweep.units[i]->get_spatial_data().projected_collision_aabb;
                for (std::size_t j = i + 1; j < sweep.units.size(); ++j)
                {
                    const velk::spatial_aabb& b = sweep.units[j]->get_spatial_data().projected_collision_aabb;
                    pairs += a.min_vertex.x <= b.max_vertex.x && b.min_vertex.x <= a.max_vertex.x &&
                             a.min_vertex.y <= b.max_vertex.y && b.min_vertex.y <= a.max_vertex.y &&
                             a.min_vertex.z <= b.max_vertex.z && b.min_vertex.z <= a.max_vertex.z;
                }
            }
            benchmark::DoNotOptimize(pairs);
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }

    void spatial_sweep_grid_rebuild(benchmark::State& state)
    {
        spatial_sweep_world sweep(state.range(0));
        const bool is_parallel = state.range(1) > 0;
        tbb::task_arena arena(is_parallel ? static_cast<int>(state.range(1)) : 1);
        velk::attackable_unit_grid grid;
        for (auto _ : state)
        {
            arena.execute([&] { grid.update(sweep.units, true, is_parallel); });
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }

    // Serial (0 threads) against parallel at 2 and 8.
    void spatial_sweep_args(benchmark::internal::Benchmark* benchmark)
    {
        benchmark->ArgsProduct({{500, 2'000, 10'000}, {0, 2, 8}})->ArgNames({"units", "threads"});
        benchmark->Unit(benchmark::kMicrosecond);
    }
    BENCHMARK(spatial_sweep_well)->Apply(spatial_sweep_args);
    BENCHMARK(spatial_sweep_grid_rebuild)->Apply(spatial_sweep_args);
    BENCHMARK(spatial_sweep_brute_force)
        ->Args({500, 0})
        ->Args({2'000, 0})
        ->Args({10'000, 0})
        ->Unit(benchmark::kMicrosecond);
} // namespace
