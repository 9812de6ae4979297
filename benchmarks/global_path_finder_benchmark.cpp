// Strategic path queries between random pairs of wells of a generated galaxy
// of 500 wells (about three lanes a well, fixed seed), by jumps, by travel
// time and the combined search of a pathing ship, against a plain
// breadth-first search over the same lanes. The ratios of the per-query times
// show what the best-first search and its costs add.

#include "benchmarks/silence_logs.h"
#include "engine/random/random_stream.h"
#include "game/simulations/path_finding/global_path_finder.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_params.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
    constexpr std::size_t path_bench_well_count = 500;
    constexpr std::size_t path_bench_pair_count = 64;

    // A grid of wells 20,000 apart; each well joins its right and lower
    // neighbours and, every other well, a diagonal one: about three lanes a
    // well. Query pairs are drawn with a fixed seed.
    struct path_bench_galaxy
    {
        std::unique_ptr<velk::testing::test_world> world;
        std::vector<velk::unit*> wells;
        std::vector<std::pair<velk::unit*, velk::unit*>> pairs;
        velk::unit* ship = nullptr;
    };

    path_bench_galaxy& get_path_bench_galaxy()
    {
        static path_bench_galaxy galaxy = [] {
            velk::benchmarks::silence_logs();
            path_bench_galaxy made;
            made.world = std::make_unique<velk::testing::test_world>();
            velk::player* const owner = made.world->add_player(0);
            velk::gravity_well_params params;
            params.move_area_circles = {velk::circle{{0.f, 0.f}, 4000.f}};
            params.primary_fixture_radius = 400.f;
            constexpr std::size_t columns = 25;
            for (std::size_t i = 0; i < path_bench_well_count; ++i)
            {
                const double x = 20'000.0 * static_cast<double>(i % columns);
                const double z = 20'000.0 * static_cast<double>(i / columns);
                made.wells.push_back(made.world->place_gravity_well({x, 0.0, z}, "test_gravity_well", params));
            }
            for (std::size_t i = 0; i < path_bench_well_count; ++i)
            {
                const bool has_right = i % columns + 1 < columns;
                const bool has_below = i + columns < path_bench_well_count;
                if (has_right)
                {
                    made.world->place_lane(made.wells[i], made.wells[i + 1]);
                }
                if (has_below)
                {
                    made.world->place_lane(made.wells[i], made.wells[i + columns]);
                }
                if (has_right && has_below && i % 2 == 0)
                {
                    made.world->place_lane(made.wells[i], made.wells[i + columns + 1]);
                }
            }
            velk::random_stream stream(7);
            for (std::size_t i = 0; i < path_bench_pair_count; ++i)
            {
                const auto a = static_cast<std::size_t>(stream.next_raw() % path_bench_well_count);
                const auto b = static_cast<std::size_t>(stream.next_raw() % path_bench_well_count);
                made.pairs.emplace_back(made.wells[a], made.wells[b]);
            }
            made.ship = made.world->create_unit("test_ship", made.wells.front(), owner, {100.0, 0.0, 0.0});
            return made;
        }();
        return galaxy;
    }

    // The jump count by a plain breadth-first search over every lane.
    std::size_t count_path_bench_jumps(velk::unit* from, velk::unit* to)
    {
        std::unordered_map<const velk::unit*, std::size_t> depth{{from, 0}};
        std::deque<velk::unit*> open{from};
        while (!open.empty())
        {
            velk::unit* const well = open.front();
            open.pop_front();
            if (well == to)
            {
                return depth[well];
            }
            for (velk::unit* lane : well->get_gravity_well_data()->get_all_phase_lanes())
            {
                velk::unit* const other = lane->get_phase_lane_data()->get_other_gravity_well(well);
                if (depth.emplace(other, depth[well] + 1).second)
                {
                    open.push_back(other);
                }
            }
        }
        return 0;
    }

    void path_bench_breadth_first(benchmark::State& state)
    {
        path_bench_galaxy& galaxy = get_path_bench_galaxy();
        for (auto _ : state)
        {
            for (const auto& [from, to] : galaxy.pairs)
            {
                benchmark::DoNotOptimize(count_path_bench_jumps(from, to));
            }
        }
        state.counters["seconds_per_query"] =
            benchmark::Counter(static_cast<double>(state.iterations() * path_bench_pair_count),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    BENCHMARK(path_bench_breadth_first)->Unit(benchmark::kMillisecond);

    // Argument 0: jump count; 1: travel time.
    void path_bench_find_path(benchmark::State& state)
    {
        path_bench_galaxy& galaxy = get_path_bench_galaxy();
        const velk::global_path_finder& finder = galaxy.world->sim.get_global_path_finder();
        const auto cost = static_cast<velk::global_path_cost_type>(state.range(0));
        for (auto _ : state)
        {
            for (const auto& [from, to] : galaxy.pairs)
            {
                velk::global_path_finder_params params = *finder.make_params(from, to);
                params.cost_type = cost;
                params.subspace_speed = 300.f;
                params.hyperspace_speed = 2000.f;
                benchmark::DoNotOptimize(finder.find_path(params).jump_count);
            }
        }
        state.counters["seconds_per_query"] =
            benchmark::Counter(static_cast<double>(state.iterations() * path_bench_pair_count),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    BENCHMARK(path_bench_find_path)->Arg(0)->Arg(1)->ArgName("cost")->Unit(benchmark::kMillisecond);

    // The travel-time search, then the threat-avoiding one, for a ship.
    void path_bench_combined(benchmark::State& state)
    {
        path_bench_galaxy& galaxy = get_path_bench_galaxy();
        const velk::global_path_finder& finder = galaxy.world->sim.get_global_path_finder();
        for (auto _ : state)
        {
            for (const auto& [from, to] : galaxy.pairs)
            {
                benchmark::DoNotOptimize(finder.find_path_for_pathing_unit(*galaxy.ship, from, to, true, false).cost);
            }
        }
        state.counters["seconds_per_query"] =
            benchmark::Counter(static_cast<double>(state.iterations() * path_bench_pair_count),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    BENCHMARK(path_bench_combined)->Unit(benchmark::kMillisecond);
} // namespace
