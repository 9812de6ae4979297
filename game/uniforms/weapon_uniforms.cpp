#include "game/uniforms/weapon_uniforms.h"

#include "engine/utility/checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "game/uniforms/validate_unique_names.h"

namespace velk
{
    void weapon_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "weapon_tags", weapon_tags);
    }

    void weapon_uniforms::reset_for_patches()
    {
        weapon_tags.clear();
    }

    void weapon_uniforms::refresh_resources()
    {
        for (const uniforms_name_entry& entry : weapon_tags)
        {
            entry.refresh_localized_name();
        }
    }

    void weapon_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_list_checksum(weapon_tags,
                                      [](const uniforms_name_entry& entry) { return velk::make_checksum(entry); });
    }

    void weapon_uniforms::validate(uniforms_validation_params& params)
    {
        validate_unique_names(params, "weapon_tags", weapon_tags);
    }
} // namespace velk
