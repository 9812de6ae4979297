#include "game/simulations/players/player.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
    // 1,000 ships each leave a well and enter it again, in a well holding the
    // given number of other ships. The counter "seconds_per_change" compares well
    // sizes: the ordered erases of the role lists grow with the well, so a
    // well of 5,000 costs more per change than one of 50; the ratio shows by
    // how much.
    void change_place_in_gravity_well(benchmark::State& state)
    {
        const auto crowd = static_cast<std::size_t>(state.range(0));
        velk::testing::test_world world;
        velk::player* const owner = world.add_player(0);
        const velk::testing::test_world::small_galaxy galaxy = world.place_small_galaxy();
        for (std::size_t i = 0; i < crowd; ++i)
        {
            world.stage_unit([&] {
                velk::create_unit_params params = world.make_params("test_ship");
                params.current_gravity_well = galaxy.c;
                params.owner_player = owner;
                return params;
            }());
        }
        std::vector<velk::unit*> movers;
        for (std::size_t i = 0; i < 1'000; ++i)
        {
            velk::create_unit_params params = world.make_params("test_ship");
            params.current_gravity_well = galaxy.c;
            params.owner_player = owner;
            movers.push_back(world.stage_unit(params));
        }
        world.commit();
        const velk::unit_gravity_wells_and_phase_lane home =
            velk::unit_gravity_wells_and_phase_lane::make_in_gravity_well(galaxy.c);
        for (auto _ : state)
        {
            for (velk::unit* each : movers)
            {
                velk::change_unit_gravity_wells_and_phase_lane(world.sim, *each, {}, true);
                velk::change_unit_gravity_wells_and_phase_lane(world.sim, *each, home, true);
            }
        }
        state.counters["seconds_per_change"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * 2'000.0,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    BENCHMARK(change_place_in_gravity_well)->Arg(50)->Arg(5'000)->ArgName("units")->Unit(benchmark::kMillisecond);
} // namespace
