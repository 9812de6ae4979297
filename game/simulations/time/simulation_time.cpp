#include "game/simulations/time/simulation_time.h"

#include "engine/utility/assert.h"

#include <chrono>

namespace velk
{
    simulation_time::~simulation_time()
    {
        VELK_ASSERT(!_current_tick.has_value());
    }

    void simulation_time::set_current_tick(simulation_tick tick)
    {
        VELK_LOG("Setting simulation current tick. tick={}", tick);
        VELK_ASSERT(!_current_tick.has_value());
        _current_tick = tick;
        _current_time = tick.has_value() ? get_tick_seconds(tick) : 0.0;
    }

    void simulation_time::advance_tick()
    {
        ++_current_tick;
        _current_time = get_tick_seconds(_current_tick);
        _last_tick_wall_clock =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
    }

    void simulation_time::reset()
    {
        _current_tick = {};
        _current_time = 0.0;
        _last_tick_wall_clock.reset();
    }

    f64 simulation_time::get_tick_seconds(simulation_tick tick)
    {
        return static_cast<f64>(static_cast<u64>(tick.value()) * 10) * 0.001;
    }

    f32 get_seconds_between_ticks(simulation_tick from, simulation_tick to)
    {
        if (!VELK_CHECK(from.has_value() && to.has_value()) || !VELK_CHECK(to >= from))
        {
            return 0.f;
        }
        return static_cast<f32>(static_cast<f64>(static_cast<u64>(to.value() - from.value()) * 10) * 0.001);
    }
} // namespace velk
