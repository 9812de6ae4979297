#include "game/simulations/units/strikecraft/strikecraft_kind.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

namespace velk
{
    void strikecraft_kind::resolve_uniforms_index(resolve_references_params& params)
    {
        if (params.uniforms != nullptr)
        {
            if (const std::optional<u64> index = params.uniforms->strikecraft.find_index(get_name().get_text()))
            {
                set_uniforms_index(index);
                return;
            }
        }
        params.errors.push_back(fmt::format("strikecraft_kind not found : {}", get_name().get_text()));
        set_uniforms_index(0);
    }

    void serialize(serializer& s, std::string_view key, strikecraft_kind& kind)
    {
        serialize_uniforms_entry_reference(s, key, kind);
    }

    void serialize_element(serializer& s, strikecraft_kind& kind)
    {
        serialize_uniforms_entry_reference_element(s, kind);
    }
} // namespace velk
