#include "game/simulations/rendering/smooth_progress_state.h"

#include "engine/utility/assert.h"
#include "engine/utility/get_elapsed_seconds.h"

#include <algorithm>

namespace velk
{
    f32 smooth_progress_state::get_value(f32 update_interval, f32 value) const
    {
        return get_value(update_interval, value, static_cast<f32>(get_elapsed_seconds()));
    }

    f32 smooth_progress_state::get_value(f32 update_interval, f32 value, f32 real_time) const
    {
        VELK_ASSERT(update_interval > 0.f);
        VELK_ASSERT(real_time >= _last_update_time);
        if (_last_update_time == 0.f || !(update_interval > 0.f))
        {
            return std::min(value, 1.f);
        }
        const f32 fraction = std::min((real_time - _last_update_time) / update_interval, 1.f);
        return std::min(value + fraction * _step, 1.f);
    }

    void smooth_progress_state::apply_change(f32& value, f32 delta, f32 real_time)
    {
        value += delta;
        _last_update_time = real_time;
        _step = delta;
    }
} // namespace velk
