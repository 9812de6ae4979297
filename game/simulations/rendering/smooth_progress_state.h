#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // Moves a displayed progress value (a build percentage) smoothly between
    // the simulation's coarse updates: the change of the last update is
    // spread over the interval until the next one. The owner keeps the value
    // and the interval beside it.
    class smooth_progress_state
    {
      public:
        // The value to show now (seconds of the process's steady clock),
        // never above 1.
        f32 get_value(f32 update_interval, f32 value) const;
        f32 get_value(f32 update_interval, f32 value, f32 real_time) const;

        // The owner changed its value by the delta at the time: the value
        // takes it, and the display catches up over the next interval.
        void apply_change(f32& value, f32 delta, f32 real_time);

        f32 get_last_update_time() const { return _last_update_time; }
        f32 get_step() const { return _step; }

      private:
        // 0: never updated.
        f32 _last_update_time = 0.f;
        f32 _step = 0.f;
    };
} // namespace velk
