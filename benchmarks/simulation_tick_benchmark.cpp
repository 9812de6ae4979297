#include "game/simulations/simulation.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

namespace
{
    // A test world of four gravity wells joined by lanes, with ships spread
    // over them, ticked with every parallel switch on (1) or off (0).
    void simulation_tick(benchmark::State& state)
    {
        velk::testing::test_world world;
        world.set_parallel(state.range(1) != 0);
        std::vector<velk::unit*> wells;
        for (int i = 0; i < 4; ++i)
        {
            wells.push_back(world.place_gravity_well({1000.0 * i, 0.0, 0.0}));
            world.place_planet(wells.back(), {1000.0 * i + 50.0, 0.0, 0.0});
        }
        for (int i = 0; i + 1 < 4; ++i)
        {
            world.place_lane(wells[i], wells[i + 1]);
        }
        for (std::int64_t i = 0; i < state.range(0); ++i)
        {
            world.create_unit("test_ship", wells[i % 4]);
        }
        for (auto _ : state)
        {
            world.run_tick();
        }
        state.counters["units"] = static_cast<double>(world.sim.get_units().get_all_units().size());
    }
    BENCHMARK(simulation_tick)->ArgsProduct({{100, 3000}, {0, 1}})->ArgNames({"ships", "parallel"});
} // namespace
