#include "game/uniforms/unit_build_uniforms.h"

#include "engine/utility/checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "game/uniforms/validate_unique_names.h"

namespace velk
{
    void unit_build_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_list_patch(s, *this, "build_kinds", build_kinds);
    }

    void unit_build_uniforms::reset_for_patches()
    {
        build_kinds.clear();
    }

    void unit_build_uniforms::refresh_resources()
    {
        for (const uniforms_name_entry& entry : build_kinds)
        {
            entry.refresh_localized_name();
        }
    }

    void unit_build_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_list_checksum(build_kinds,
                                      [](const uniforms_name_entry& entry) { return velk::make_checksum(entry); });
    }

    void unit_build_uniforms::validate(uniforms_validation_params& params)
    {
        validate_unique_names(params, "build_kinds", build_kinds);
    }
} // namespace velk
