#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "hud_skin".
    class hud_skin_uniforms final : public patchable_uniforms_without_values<false>
    {
    };
} // namespace velk
