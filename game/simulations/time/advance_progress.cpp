#include "game/simulations/time/advance_progress.h"

#include <algorithm>

namespace velk
{
    void advance_progress(f32& progress, f32 duration, f32 elapsed)
    {
        progress += duration > 0.f ? elapsed / duration : 1.f;
        progress = std::clamp(progress, 0.f, 1.f);
    }
} // namespace velk
