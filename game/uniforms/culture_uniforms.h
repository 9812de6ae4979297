#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "culture".
    class culture_uniforms final : public patchable_uniforms_without_values<true>
    {
    };
} // namespace velk
