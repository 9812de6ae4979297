#include "benchmarks/counting_allocator.h"
#include "game/simulations/units/physics/unit_physics_data_manager.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>
#include <tbb/task_arena.h>

#include <cstdint>
#include <vector>

namespace
{
    // Ships in eight gravity wells, every other one chasing its neighbour
    // (moving targets, led by interception), the rest turning to a fixed
    // heading; every parallel switch on in an arena of the given threads, or
    // off (0).
    struct unit_physics_step_world
    {
        explicit unit_physics_step_world(std::int64_t ships, std::int64_t threads) : arena(threads > 0 ? threads : 1)
        {
            world.set_parallel(threads > 0);
            std::vector<velk::unit*> wells;
            for (int i = 0; i < 8; ++i)
            {
                wells.push_back(world.place_gravity_well({20'000.0 * i, 0.0, 0.0}));
            }
            std::vector<velk::unit*> created;
            for (std::int64_t i = 0; i < ships; ++i)
            {
                created.push_back(
                    world.create_unit("test_ship", wells[static_cast<std::size_t>(i % 8)], nullptr,
                                      {20'000.0 * static_cast<double>(i % 8), 0.0, 3.0 * static_cast<double>(i)}));
            }
            for (std::size_t i = 0; i < created.size(); ++i)
            {
                velk::unit& ship = *created[i];
                velk::unit_physics_data& data = ship.get_physics_data();
                if (i % 2 == 0)
                {
                    velk::destination target;
                    target.target = created[(i + 1) % created.size()];
                    data.set_go_to_position_goal(world.sim, ship, velk::unit_move_segment_id(1), std::nullopt, target,
                                                 {0.f, 1.f, 0.f}, false, 5.f, 0.f);
                }
                else
                {
                    data.set_rotate_to_forward_up_goal(world.sim, ship, velk::unit_move_segment_id(1), std::nullopt,
                                                       {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, true);
                }
            }
        }

        velk::testing::test_world world;
        tbb::task_arena arena;
    };

    void unit_physics_step(benchmark::State& state)
    {
        unit_physics_step_world stepped(state.range(0), state.range(1));
        velk::simulation& sim = stepped.world.sim;
        std::uint64_t allocations = 0;
        for (auto _ : state)
        {
            const std::uint64_t before = velk::benchmarks::allocation_count.load();
            stepped.arena.execute(
                [&] { sim.get_unit_physics_data_manager().update_physics_data(sim, sim.get_current_tick(), 0.1f); });
            allocations += velk::benchmarks::allocation_count.load() - before;
        }
        // A step is expected to allocate nothing.
        state.counters["allocations_per_step"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }

    // Serial (0 threads) against parallel at 8, one run each.
    BENCHMARK(unit_physics_step)
        ->ArgsProduct({{10'000}, {0, 8}})
        ->ArgNames({"units", "threads"})
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(20);
} // namespace
