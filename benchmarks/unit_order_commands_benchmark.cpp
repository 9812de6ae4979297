#include "game/simulations/commands/commanded_units.h"
#include "game/simulations/commands/unit_order_commands.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
    // 200 ships of player 0 and five of player 1 in one well, and 1,000
    // commands naming the 200: moves and unfocused attacks, alternately.
    struct unit_order_commands_benchmark_world
    {
        unit_order_commands_benchmark_world()
        {
            velk::player* const own = world.add_player(0);
            velk::player* const enemy = world.add_player(1);
            velk::unit* const well = world.place_gravity_well({});
            std::vector<velk::entity_id> ids;
            for (int i = 0; i < 200; ++i)
            {
                ids.push_back(world.create_unit("test_ship", well, own, {10.0 * i, 0.0, 0.0})->get_id());
            }
            std::vector<velk::entity_id> targets;
            for (int i = 0; i < 5; ++i)
            {
                targets.push_back(world.create_unit("test_ship", well, enemy, {0.0, 0.0, 100.0 * i})->get_id());
            }
            for (int i = 0; i < 1000; ++i)
            {
                if (i % 2 == 0)
                {
                    auto move = std::make_unique<velk::move_command>();
                    move->mover_ids = ids;
                    move->target_id = well->get_id();
                    move->target_offset = velk::galaxy_offset{{}, {static_cast<float>(i), 0.f, 0.f}};
                    commands.push_back(std::move(move));
                }
                else
                {
                    auto attack = std::make_unique<velk::attack_command>();
                    attack->attacker_ids = ids;
                    attack->target_ids = targets;
                    commands.push_back(std::move(attack));
                }
            }
            unit_ids = ids;
        }

        velk::testing::test_world world;
        std::vector<velk::command_ptr> commands;
        std::vector<velk::entity_id> unit_ids;
    };

    // One tick executing the 1,000 commands.
    void unit_order_commands_execute(benchmark::State& state)
    {
        unit_order_commands_benchmark_world bench;
        for (auto _ : state)
        {
            bench.world.run_tick([&bench](velk::simulation_tick) {
                for (const velk::command_ptr& each : bench.commands)
                {
                    each->execute(bench.world.sim, velk::player_index(0));
                }
            });
        }
    }
    BENCHMARK(unit_order_commands_execute)->Unit(benchmark::kMillisecond);

    // The same commands' unit lookups alone, in a tick.
    void unit_order_commands_lookups(benchmark::State& state)
    {
        unit_order_commands_benchmark_world bench;
        for (auto _ : state)
        {
            bench.world.run_tick([&bench](velk::simulation_tick) {
                for (std::size_t i = 0; i < bench.commands.size(); ++i)
                {
                    benchmark::DoNotOptimize(
                        velk::get_commanded_units(bench.world.sim, bench.unit_ids, velk::player_index(0)));
                }
            });
        }
    }
    BENCHMARK(unit_order_commands_lookups)->Unit(benchmark::kMillisecond);
} // namespace
