#include "game/uniforms/planet_uniforms.h"

#include "engine/utility/checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_name_entry.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "game/uniforms/validate_unique_names.h"

#include <fmt/format.h>

namespace velk
{
    void planet_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "planet_types", planet_types);
    }

    void planet_uniforms::reset_for_patches()
    {
        planet_types.clear();
    }

    void planet_uniforms::refresh_resources()
    {
        for (const planet_type_definition& type : planet_types)
        {
            if (type.localized_name.has_id() && resource_ptr<localized_text>::s_factory != nullptr)
            {
                type.localized_name.refresh();
            }
        }
    }

    void planet_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_list_checksum(planet_types,
                                      [](const planet_type_definition& type) { return velk::make_checksum(type); });
    }

    void planet_uniforms::validate(uniforms_validation_params& params)
    {
        validate_unique_names(params, "planet_type", planet_types);
    }

    std::optional<u64> planet_uniforms::find_planet_type_index(std::string_view name) const
    {
        return find_name_entry_index(planet_types, name);
    }
} // namespace velk
