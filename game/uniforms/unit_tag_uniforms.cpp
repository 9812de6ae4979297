#include "game/uniforms/unit_tag_uniforms.h"

#include "engine/utility/checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "game/uniforms/validate_unique_names.h"

namespace velk
{
    void unit_tag_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "unit_tags", unit_tags);
    }

    void unit_tag_uniforms::reset_for_patches()
    {
        unit_tags.clear();
    }

    void unit_tag_uniforms::refresh_resources()
    {
        for (const uniforms_name_entry& entry : unit_tags)
        {
            entry.refresh_localized_name();
        }
    }

    void unit_tag_uniforms::make_checksum(u32& checksum) const
    {
        checksum =
            make_list_checksum(unit_tags, [](const uniforms_name_entry& entry) { return velk::make_checksum(entry); });
    }

    void unit_tag_uniforms::validate(uniforms_validation_params& params)
    {
        validate_unique_names(params, "unit_tags", unit_tags);
    }
} // namespace velk
