#include "game/simulations/units/physics/unit_physics_real_time_elapsed_generator.h"

#include "engine/utility/assert.h"
#include "engine/utility/get_monotonic_nanoseconds.h"
#include "game/simulations/units/physics/unit_physics_data_manager.h"

#include <algorithm>

namespace velk
{
    void unit_physics_real_time_elapsed_generator::update(const unit_physics_data_manager& manager, f32 time_scale,
                                                          bool is_paused)
    {
        update(manager, time_scale, is_paused, get_monotonic_nanoseconds());
    }

    void unit_physics_real_time_elapsed_generator::update(const unit_physics_data_manager& manager, f32 time_scale,
                                                          bool is_paused, i64 now_nanoseconds)
    {
        VELK_ASSERT(time_scale > 0.f);
        const simulation_tick tick = manager.get_last_update_tick();
        if (tick != _time_scale_tick)
        {
            _time_scale_tick = tick;
            _time_scale = time_scale;
        }
        f64 elapsed = 0.0;
        if (manager.has_last_update_time())
        {
            // Whole milliseconds.
            elapsed = static_cast<f64>((now_nanoseconds - manager.get_last_update_nanoseconds()) / 1'000'000) * 0.001;
        }
        if (is_paused)
        {
            _paused_elapsed_time = elapsed;
            if (!_paused_tick.has_value())
            {
                _pause_start_elapsed_time = elapsed;
                _paused_tick = tick;
            }
        }
        else
        {
            if (_paused_tick.has_value() && _paused_tick != tick)
            {
                _paused_tick = {};
                _paused_elapsed_time = 0.0;
            }
            else if (_paused_tick.has_value())
            {
                elapsed = std::max(elapsed - (_paused_elapsed_time - _pause_start_elapsed_time), 0.0);
            }
            _fraction = std::min(static_cast<f64>(_time_scale) * elapsed * 10.0, 1.0);
        }
        _last_tick = tick;
        _elapsed_time = static_cast<f32>(_fraction * 0.1);
        _elapsed_fraction = _elapsed_time * 10.f;
        _is_set = true;
    }
} // namespace velk
