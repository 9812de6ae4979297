#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "front_end". It holds no values of its own: its file
    // is read whole and nothing in it is kept.
    class front_end_uniforms final : public uniforms_without_values<false>
    {
    };
} // namespace velk
