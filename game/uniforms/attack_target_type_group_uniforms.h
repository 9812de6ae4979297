#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "attack_target_type_group".
    class attack_target_type_group_uniforms final : public patchable_uniforms_without_values<true>
    {
    };
} // namespace velk
