#include "game/simulations/units/strikecraft/strikecraft_kind.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/resolve_references_params.h"
#include "game/uniforms/game_uniforms.h"

#include <fmt/format.h>

namespace velk
{
    void strikecraft_kind::set_name(hashed_string name)
    {
        _name = std::move(name);
        _uniforms_index.reset();
    }

    u64 strikecraft_kind::uniforms_index() const
    {
        VELK_ASSERT(_uniforms_index.has_value());
        return _uniforms_index.value_or(0);
    }

    void strikecraft_kind::resolve_uniforms_index(resolve_references_params& params)
    {
        if (params.uniforms != nullptr)
        {
            if (const std::optional<u64> index = params.uniforms->strikecraft.find_index(_name.get_text()))
            {
                _uniforms_index = *index;
                return;
            }
        }
        params.errors.push_back(fmt::format("strikecraft_kind not found : {}", _name.get_text()));
        _uniforms_index = 0;
    }

    void serialize(serializer& s, std::string_view key, strikecraft_kind& kind)
    {
        hashed_string name = kind.get_name();
        serialize(s, key, name);
        if (s.is_reading())
        {
            kind.set_name(std::move(name));
        }
    }

    void serialize_element(serializer& s, strikecraft_kind& kind)
    {
        hashed_string name = kind.get_name();
        serialize_element(s, name);
        if (s.is_reading())
        {
            kind.set_name(std::move(name));
        }
    }
} // namespace velk
