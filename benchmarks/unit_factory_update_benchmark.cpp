#include "game/simulations/options/simulation_float_option.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "tests/game/test_world/test_world.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
    constexpr std::size_t unit_factory_benchmark_factory_count = 2'000;
    constexpr std::size_t unit_factory_benchmark_queue_length = 20;

    // A world whose build times are so long that no queued unit finishes
    // while the benchmark runs: every update walks the same queues.
    velk::testing::test_world_options unit_factory_benchmark_options()
    {
        velk::testing::test_world_options options;
        options.options.float_options[static_cast<std::size_t>(velk::simulation_float_option::unit_build_rate_scalar)] =
            1e-9f;
        return options;
    }

    // One full round of the factory phase: the 25 ticks that update every
    // factory once.
    void unit_factory_benchmark_run_round(velk::simulation& sim)
    {
        const velk::entity_update_buckets<velk::unit>& buckets = sim.get_units()._unit_factory_update_buckets;
        const velk::f32 dt = buckets.get_update_interval_seconds();
        for (velk::u32 tick = 0; tick < buckets.get_bucket_count(); ++tick)
        {
            for (velk::unit* each : buckets.get_bucket_for_tick(velk::simulation_tick(tick)))
            {
                each->get_unit_factory()->update(sim, dt);
            }
        }
    }

    // The factory phase over 2,000 ship factories of one player with 20
    // units queued at each (range 1, every queue's supply reserved and its
    // front unit progressing), against the same factories with empty queues
    // (range 0): the difference is the cost of walking the queues (each
    // update tests every deliverable once and progresses one).
    void update_unit_factories(benchmark::State& state)
    {
        velk::testing::test_world world(unit_factory_benchmark_options());
        velk::player* const owner = world.add_player(0);
        owner->modifiers.max_supply_values.additive = 1e7f;
        velk::unit* const well = world.place_gravity_well({});
        const velk::unit_definition& queued = world.get_unit_definition("test_ship");
        for (std::size_t i = 0; i < unit_factory_benchmark_factory_count; ++i)
        {
            velk::create_unit_params params = world.make_params(
                "test_factory", {static_cast<double>(i % 50) * 400.0, 0.0, static_cast<double>(i / 50) * 400.0});
            params.current_gravity_well = well;
            params.owner_player = owner;
            world.stage_unit(params);
        }
        world.commit();
        if (state.range(0) != 0)
        {
            for (velk::unit* each : world.sim.get_units().get_all_units())
            {
                velk::unit_factory* const factory = each->get_unit_factory();
                if (factory == nullptr)
                {
                    continue;
                }
                for (std::size_t i = 0; i < unit_factory_benchmark_queue_length; ++i)
                {
                    if (!factory->build_unit(world.sim, owner, queued, nullptr, false).get_status().is_ok())
                    {
                        state.SkipWithError("a factory refused a unit");
                        return;
                    }
                }
            }
        }
        world.listener.clear();
        for (auto _ : state)
        {
            unit_factory_benchmark_run_round(world.sim);
        }
        // Items are factory updates.
        state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(unit_factory_benchmark_factory_count));
    }
    BENCHMARK(update_unit_factories)->Arg(0)->Arg(1)->ArgName("queued")->Unit(benchmark::kMillisecond);
} // namespace
