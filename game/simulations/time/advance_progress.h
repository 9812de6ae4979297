#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // Moves a timed activity's progress on by elapsed / duration (to 1 at
    // once when the duration is not positive) and keeps it within [0, 1].
    void advance_progress(f32& progress, f32 duration, f32 elapsed);
} // namespace velk
