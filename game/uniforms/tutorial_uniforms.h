#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "tutorial".
    class tutorial_uniforms final : public patchable_uniforms_without_values<false>
    {
    };
} // namespace velk
