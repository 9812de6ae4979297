#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "loot".
    class unit_loot_uniforms final : public patchable_uniforms_without_values<true>
    {
    };
} // namespace velk
