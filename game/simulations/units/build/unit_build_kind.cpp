#include "game/simulations/units/build/unit_build_kind.h"

#include "engine/utility/assert.h"
#include "game/uniforms/game_uniforms.h"

namespace velk
{
    void unit_build_kind::resolve_uniforms_index(const game_uniforms* uniforms)
    {
        if (uniforms != nullptr)
        {
            if (const std::optional<u64> index = uniforms->unit_build.find_index(get_name().get_text()))
            {
                set_uniforms_index(index);
                return;
            }
        }
        VELK_ALERT("build_kind not found : {}", get_name().get_text());
        set_uniforms_index(0);
    }

    void serialize(serializer& s, std::string_view key, unit_build_kind& kind)
    {
        serialize_uniforms_entry_reference(s, key, kind);
    }

    void serialize_element(serializer& s, unit_build_kind& kind)
    {
        serialize_uniforms_entry_reference_element(s, kind);
    }
} // namespace velk
