#include "game/simulations/time/simulation_time.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/get_monotonic_nanoseconds.h"

#include <algorithm>

namespace velk
{
    simulation_time::simulation_time() : _clock(&get_monotonic_nanoseconds) {}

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
        _last_tick_wall_clock = _clock();
    }

    f64 simulation_time::get_tick_step_seconds(f32 time_scale) const
    {
        if (!_last_tick_wall_clock.has_value())
        {
            return 0.0;
        }
        const i64 elapsed_milliseconds = (_clock() - *_last_tick_wall_clock) / 1000000;
        return std::min(static_cast<f64>(elapsed_milliseconds) * 0.001 * static_cast<f64>(time_scale), 0.01);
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

    void serialize(serializer& s, simulation_time& time)
    {
        simulation_tick tick = s.is_reading() ? simulation_tick() : time._current_tick;
        serialize(s, "current_tick", tick);
        if (s.is_reading())
        {
            if (!tick.has_value())
            {
                s.get_reader().add_error("simulation time without current_tick");
                return;
            }
            time._current_tick = tick;
            time._current_time = simulation_time::get_tick_seconds(tick);
        }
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
