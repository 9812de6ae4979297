#include "game/simulations/planets/planet_type.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, planet_type_definition& definition)
    {
        serialize(s, "name", definition.name);
        serialize_resource_ptr(s, "localized_name", definition.localized_name);
        serialize_optional_vector(s, "surveying_track_levels", definition.surveying_track_levels);
        serialize_bool_with_default(s, "can_have_planet_elevators", definition.can_have_planet_elevators, true);
        serialize_bool_with_default(s, "can_have_artifacts", definition.can_have_artifacts, true);
    }

    u32 make_checksum(const planet_type_definition& definition)
    {
        return make_text_checksum(definition.name) + make_text_checksum(definition.localized_name.get_id().get_text()) +
               make_list_checksum(definition.surveying_track_levels,
                                  [](const planet_surveying_rewards& level) { return make_checksum(level); }) +
               (definition.can_have_planet_elevators ? 1u : 0u) + (definition.can_have_artifacts ? 1u : 0u);
    }

    void planet_type::resolve_uniforms_index(const game_uniforms* uniforms, std::vector<std::string>& errors)
    {
        set_uniforms_index(std::nullopt);
        if (uniforms != nullptr)
        {
            set_uniforms_index(uniforms->planet.find_planet_type_index(get_name().get_text()));
            if (has_uniforms_index())
            {
                return;
            }
        }
        errors.push_back(fmt::format("planet_type not found in uniforms: {}", get_name().get_text()));
    }

    void serialize(serializer& s, std::string_view key, planet_type& type)
    {
        serialize_uniforms_entry_reference(s, key, type);
    }
} // namespace velk
