#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "player_ai".
    class player_ai_uniforms final : public uniforms_without_values<true>
    {
    };
} // namespace velk
