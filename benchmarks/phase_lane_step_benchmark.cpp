#include "engine/random/random_stream.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_new_phase_lanes.h"
#include "game/simulations/units/phase_lanes/phase_lane_functions.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
    // A generated galaxy of 500 wells on a jittered 25 x 20 grid, each joined
    // to its right and lower neighbours, lanes made after the start so that
    // every well may get new lanes.
    struct phase_lane_step_galaxy
    {
        velk::testing::test_world world;
        std::vector<velk::unit*> wells;

        phase_lane_step_galaxy()
        {
            world.run_until_tick(5);
            velk::random_stream jitter;
            jitter.seed(500);
            constexpr int columns = 25;
            constexpr int rows = 20;
            for (int row = 0; row < rows; ++row)
            {
                for (int column = 0; column < columns; ++column)
                {
                    const double x = 30'000.0 * column + 8'000.0 * jitter.next_float(-1.f, 1.f);
                    const double z = 30'000.0 * row + 8'000.0 * jitter.next_float(-1.f, 1.f);
                    wells.push_back(world.place_gravity_well({x, 0.0, z}, "test_gravity_well"));
                }
            }
            for (int row = 0; row < rows; ++row)
            {
                for (int column = 0; column < columns; ++column)
                {
                    velk::unit* const well = wells[static_cast<std::size_t>(row * columns + column)];
                    if (column + 1 < columns)
                    {
                        world.place_lane(well, wells[static_cast<std::size_t>(row * columns + column + 1)]);
                    }
                    if (row + 1 < rows)
                    {
                        world.place_lane(well, wells[static_cast<std::size_t>((row + 1) * columns + column)]);
                    }
                }
            }
        }

        // Every well a little along its own circle, as orbits move them.
        void move_wells(double angle)
        {
            for (std::size_t i = 0; i < wells.size(); ++i)
            {
                const velk::double3 at = wells[i]->get_position();
                const double phase = angle + 0.1 * static_cast<double>(i);
                wells[i]->set_position({at.x + 200.0 * std::cos(phase), at.y, at.z + 200.0 * std::sin(phase)});
            }
        }
    };

    // The lane step over every well as one bucket while the wells move.
    void phase_lane_step_with_moving_wells(benchmark::State& state)
    {
        phase_lane_step_galaxy galaxy;
        double angle = 0.0;
        for (auto _ : state)
        {
            galaxy.move_wells(angle);
            angle += 0.5;
            const bool added = velk::try_add_new_phase_lanes(galaxy.world.sim, galaxy.wells, galaxy.wells);
            const bool fixed = velk::fixup_invalid_phase_lanes(galaxy.world.sim, galaxy.wells, 3);
            benchmark::DoNotOptimize(added || fixed);
        }
        state.counters["lanes"] = static_cast<double>(galaxy.world.sim.get_units()._all_phase_lanes.size());
    }
    BENCHMARK(phase_lane_step_with_moving_wells)->Unit(benchmark::kMillisecond);

    // The validation of every pair from the first 20 wells: the parallel
    // search (argument 1) against a serial loop of the same calls (0).
    void phase_lane_validation(benchmark::State& state)
    {
        phase_lane_step_galaxy galaxy;
        const std::vector<velk::unit*> sources(galaxy.wells.begin(), galaxy.wells.begin() + 20);
        const bool is_parallel = state.range(0) != 0;
        for (auto _ : state)
        {
            if (is_parallel)
            {
                benchmark::DoNotOptimize(velk::find_new_phase_lane_pairs(
                    galaxy.world.sim, sources, galaxy.wells, [&](const velk::unit& a, const velk::unit& b) {
                        return velk::is_new_phase_lane_valid(galaxy.world.sim, const_cast<velk::unit&>(a),
                                                             const_cast<velk::unit&>(b));
                    }));
            }
            else
            {
                velk::u64 valid = 0;
                for (velk::unit* a : sources)
                {
                    for (velk::unit* b : galaxy.wells)
                    {
                        valid += velk::is_new_phase_lane_valid(galaxy.world.sim, *a, *b) ? 1 : 0;
                    }
                }
                benchmark::DoNotOptimize(valid);
            }
        }
    }
    BENCHMARK(phase_lane_validation)->Arg(0)->Arg(1)->ArgName("parallel")->Unit(benchmark::kMillisecond);
} // namespace
