#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "unit_bar".
    class unit_bar_uniforms final : public uniforms_without_values<false>
    {
    };
} // namespace velk
