#include "game/simulations/units/build/unit_build_kind.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/uniforms/game_uniforms.h"

namespace velk
{
    void unit_build_kind::set_name(hashed_string name)
    {
        _name = std::move(name);
        _uniforms_index.reset();
    }

    void unit_build_kind::resolve_uniforms_index(const game_uniforms* uniforms)
    {
        if (uniforms != nullptr)
        {
            _uniforms_index = uniforms->unit_build.find_index(_name.get_text());
            if (_uniforms_index.has_value())
            {
                return;
            }
        }
        VELK_ALERT("build_kind not found : {}", _name.get_text());
        _uniforms_index = 0;
    }

    void serialize(serializer& s, std::string_view key, unit_build_kind& kind)
    {
        hashed_string name = kind.get_name();
        serialize(s, key, name);
        if (s.is_reading())
        {
            kind.set_name(std::move(name));
        }
    }

    void serialize_element(serializer& s, unit_build_kind& kind)
    {
        hashed_string name = kind.get_name();
        serialize_element(s, name);
        if (s.is_reading())
        {
            kind.set_name(std::move(name));
        }
    }
} // namespace velk
