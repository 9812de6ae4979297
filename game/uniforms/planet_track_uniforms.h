#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "planet_track".
    class planet_track_uniforms final : public uniforms_without_values<false>
    {
    };
} // namespace velk
