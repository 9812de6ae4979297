#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "random_skybox_filling".
    class random_skybox_filling_uniforms final : public patchable_uniforms_without_values<false>
    {
    };
} // namespace velk
