#include "game/simulations/time/simulation_time_scale.h"

#include <iterator>

namespace velk
{
    f32 get_next_simulation_time_scale(f32 current_time_scale, bool up)
    {
        if (up)
        {
            // From the fastest down: every step the scale is below becomes
            // the answer, the last one being the smallest step above it.
            f32 result = simulation_time_scale_steps.back();
            for (auto step = simulation_time_scale_steps.rbegin(); step != simulation_time_scale_steps.rend(); ++step)
            {
                if (!(current_time_scale >= *step))
                {
                    result = *step;
                }
            }
            return result;
        }
        f32 result = simulation_time_scale_steps.front();
        for (const f32 step : simulation_time_scale_steps)
        {
            if (current_time_scale > step)
            {
                result = step;
            }
        }
        return result;
    }
} // namespace velk
