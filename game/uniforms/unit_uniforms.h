#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "unit": game-wide constants about units that no
    // single unit definition owns.
    class unit_uniforms final : public patchable_uniforms_without_values<true>
    {
    };
} // namespace velk
