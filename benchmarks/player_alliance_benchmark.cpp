#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
    constexpr std::size_t player_alliance_benchmark_count = 10'000;

    // 10,000 ships of two players, half each, in one well.
    struct player_alliance_benchmark_world
    {
        player_alliance_benchmark_world()
        {
            first = world.add_player(0);
            second = world.add_player(1);
            well = world.place_gravity_well({});
            for (std::size_t i = 0; i < player_alliance_benchmark_count; ++i)
            {
                velk::create_unit_params params = world.make_params("test_ship", {static_cast<double>(i), 0.0, 0.0});
                params.current_gravity_well = well;
                params.owner_player = i % 2 == 0 ? first : second;
                ships.push_back(world.stage_unit(params));
            }
            world.commit();
        }

        velk::testing::test_world world;
        velk::player* first = nullptr;
        velk::player* second = nullptr;
        velk::unit* well = nullptr;
        std::vector<velk::unit*> ships;
    };

    // The baseline: every unit taken out of the well's records and added
    // once, as a unit arriving would be.
    void add_units_to_well_records_once(benchmark::State& state)
    {
        player_alliance_benchmark_world setup;
        velk::gravity_well_data& well = *setup.well->get_gravity_well_data();
        for (auto _ : state)
        {
            for (velk::unit* each : setup.ships)
            {
                well.remove_unit_from_player_data(setup.world.sim, *each, each->get_owner_player(), true);
                well.add_unit_to_player_data(setup.world.sim, *each, each->get_owner_player(), true);
            }
        }
    }
    BENCHMARK(add_units_to_well_records_once)->Unit(benchmark::kMillisecond);

    // A cease fire made and broken: each change re-adds every unit of every
    // well to both players' records.
    void make_and_break_cease_fire(benchmark::State& state)
    {
        player_alliance_benchmark_world setup;
        for (auto _ : state)
        {
            velk::make_player_alliance(setup.world.sim, *setup.first, *setup.second,
                                       velk::player_alliance_type::cease_fire);
            setup.first->alliances.break_alliance(setup.world.sim, velk::player_alliance_type::cease_fire,
                                                  *setup.second);
        }
    }
    BENCHMARK(make_and_break_cease_fire)->Unit(benchmark::kMillisecond);
} // namespace
