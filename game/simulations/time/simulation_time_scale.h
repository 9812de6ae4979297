#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    // The time scales the player steps through, slowest first; 1 is real
    // time.
    inline constexpr std::array<f32, 9> simulation_time_scale_steps = {0.25f, 0.5f, 0.75f, 1.f, 1.25f,
                                                                       1.5f,  2.f,  5.f,   10.f};

    // The neighbouring step of the current scale: up, the smallest step above
    // it (10 when there is none); down, the largest step below it (0.25 when
    // there is none). A scale between steps moves to the next step in that
    // direction; the ends stay where they are.
    f32 get_next_simulation_time_scale(f32 current_time_scale, bool up);
} // namespace velk
