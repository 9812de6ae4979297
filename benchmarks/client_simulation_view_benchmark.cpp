// Rebuilding the client simulation view of a world with 30,000 units in ten
// wells, for a viewer that fully detects every well, against a bare walk over
// the same units. The ratio shows what the fog-of-war filter and the entry
// bookkeeping cost.

#include "benchmarks/silence_logs.h"
#include "game/simulations/players/player.h"
#include "game/simulations/rendering/client_simulation_view.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
    constexpr std::size_t view_bench_unit_count = 30'000;
    constexpr std::size_t view_bench_well_count = 10;

    struct view_bench_world
    {
        std::unique_ptr<velk::testing::test_world> world;
        velk::player* viewer = nullptr;
    };

    view_bench_world& get_view_bench_world()
    {
        static view_bench_world made = [] {
            velk::benchmarks::silence_logs();
            view_bench_world result;
            result.world = std::make_unique<velk::testing::test_world>();
            result.viewer = result.world->add_player(0);
            velk::player* const other = result.world->add_player(1);
            std::vector<velk::unit*> wells;
            for (std::size_t i = 0; i < view_bench_well_count; ++i)
            {
                wells.push_back(result.world->place_gravity_well({20'000.0 * static_cast<double>(i), 0.0, 0.0}));
                velk::gravity_well_player_data& record =
                    *wells.back()->get_gravity_well_data()->get_player_data(result.viewer->get_player_index());
                record.is_existence_known = true;
                record.best_detection_provided_by_this_player = 2;
            }
            for (std::size_t i = 0; i < view_bench_unit_count; ++i)
            {
                velk::create_unit_params params = result.world->make_params("test_ship");
                params.current_gravity_well = wells[i % view_bench_well_count];
                params.owner_player = i % 2 == 0 ? result.viewer : other;
                result.world->stage_unit(params);
            }
            result.world->commit();
            return result;
        }();
        return made;
    }

    void view_bench_bare_walk(benchmark::State& state)
    {
        view_bench_world& bench = get_view_bench_world();
        std::vector<velk::unit*> listed;
        listed.reserve(view_bench_unit_count);
        for (auto _ : state)
        {
            listed.clear();
            for (velk::unit* well : bench.world->sim.get_units()._gravity_wells)
            {
                for (velk::unit* each : well->get_gravity_well_data()->get_all_units())
                {
                    listed.push_back(each);
                }
            }
            benchmark::DoNotOptimize(listed.data());
            benchmark::ClobberMemory();
        }
    }
    BENCHMARK(view_bench_bare_walk)->Unit(benchmark::kMicrosecond);

    void view_bench_rebuild(benchmark::State& state)
    {
        view_bench_world& bench = get_view_bench_world();
        velk::client_simulation_view view;
        for (auto _ : state)
        {
            velk::make_client_simulation_view(view, bench.world->sim, bench.viewer->get_player_index());
            benchmark::DoNotOptimize(view.gravity_well_units.data());
            benchmark::ClobberMemory();
        }
    }
    BENCHMARK(view_bench_rebuild)->Unit(benchmark::kMicrosecond);
} // namespace
