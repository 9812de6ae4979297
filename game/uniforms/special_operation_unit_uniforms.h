#pragma once

#include "game/uniforms/uniforms_without_values.h"

namespace velk
{
    // The uniforms group "special_operation_unit".
    class special_operation_unit_uniforms final : public patchable_uniforms_without_values<true>
    {
    };
} // namespace velk
