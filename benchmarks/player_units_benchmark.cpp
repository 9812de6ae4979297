#include "game/simulations/players/player.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
    constexpr std::size_t player_units_benchmark_count = 5'000;

    // 5,000 ships of one player in a well, taken out of the player's records
    // so that each run adds them again.
    struct player_units_benchmark_world
    {
        player_units_benchmark_world()
        {
            owner = world.add_player(0);
            velk::unit* const well = world.place_gravity_well({});
            for (std::size_t i = 0; i < player_units_benchmark_count; ++i)
            {
                velk::create_unit_params params = world.make_params("test_ship", {static_cast<double>(i), 0.0, 0.0});
                params.current_gravity_well = well;
                params.owner_player = owner;
                ships.push_back(world.stage_unit(params));
            }
            world.commit();
            remove_in_reverse();
        }
        ~player_units_benchmark_world() { add_all(); }

        void add_all()
        {
            for (velk::unit* each : ships)
            {
                owner->units.add_unit(world.sim, *each);
            }
        }
        // The cheapest order: every list loses its last entry.
        void remove_in_reverse()
        {
            for (auto it = ships.rbegin(); it != ships.rend(); ++it)
            {
                owner->units.remove_owned_unit(world.sim, **it);
            }
        }

        velk::testing::test_world world;
        velk::player* owner = nullptr;
        std::vector<velk::unit*> ships;
    };

    // The adds alone, the baseline of the next benchmark.
    void add_player_units(benchmark::State& state)
    {
        player_units_benchmark_world setup;
        for (auto _ : state)
        {
            setup.add_all();
            state.PauseTiming();
            setup.remove_in_reverse();
            state.ResumeTiming();
        }
    }
    BENCHMARK(add_player_units)->Iterations(1)->Unit(benchmark::kMillisecond);

    // The adds, then every unit removed in a random order: each removal
    // searches and erases in the lists, so it grows with the player's units.
    void add_then_remove_player_units_in_random_order(benchmark::State& state)
    {
        player_units_benchmark_world setup;
        std::vector<velk::unit*> shuffled = setup.ships;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
        for (auto _ : state)
        {
            setup.add_all();
            for (velk::unit* each : shuffled)
            {
                setup.owner->units.remove_owned_unit(setup.world.sim, *each);
            }
        }
    }
    BENCHMARK(add_then_remove_player_units_in_random_order)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
