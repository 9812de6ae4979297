#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "game_renderer". It holds no values of its own: its file
    // is read whole and nothing in it is kept.
    class game_renderer_uniforms final : public uniforms_without_values<false>
    {
    };
} // namespace velk
