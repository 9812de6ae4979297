#include "game/simulations/planets/planet_type.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, planet_type_definition& definition)
    {
        serialize(s, "name", definition.name);
        serialize_resource_ptr(s, "localized_name", definition.localized_name);
        serialize_bool_with_default(s, "can_have_planet_elevators", definition.can_have_planet_elevators, true);
        serialize_bool_with_default(s, "can_have_artifacts", definition.can_have_artifacts, true);
    }

    u32 make_checksum(const planet_type_definition& definition)
    {
        return make_text_checksum(definition.name) + make_text_checksum(definition.localized_name.get_id().get_text()) +
               (definition.can_have_planet_elevators ? 1u : 0u) + (definition.can_have_artifacts ? 1u : 0u);
    }

    void planet_type::set_name(hashed_string name)
    {
        _name = std::move(name);
        _uniforms_index.reset();
    }

    void planet_type::resolve_uniforms_index(const game_uniforms* uniforms, std::vector<std::string>& errors)
    {
        _uniforms_index.reset();
        if (uniforms != nullptr)
        {
            _uniforms_index = uniforms->planet.find_planet_type_index(_name.get_text());
            if (_uniforms_index.has_value())
            {
                return;
            }
        }
        errors.push_back(fmt::format("planet_type not found in uniforms: {}", _name.get_text()));
    }

    void serialize(serializer& s, std::string_view key, planet_type& type)
    {
        hashed_string name = type.get_name();
        serialize(s, key, name);
        if (s.is_reading())
        {
            type.set_name(std::move(name));
        }
    }
} // namespace velk
