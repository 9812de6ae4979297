#include "game/uniforms/strikecraft_uniforms.h"

#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"
#include "game/uniforms/validate_unique_names.h"

namespace velk
{
    void strikecraft_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_value_patch(s, "no_owner_carrier_self_destruct_duration",
                                             no_owner_carrier_self_destruct_duration);
        uniform_patch::serialize_list_patch(s, *this, "strikecraft_kinds", strikecraft_kinds);
    }

    void strikecraft_uniforms::reset_for_patches()
    {
        no_owner_carrier_self_destruct_duration = 0.f;
        strikecraft_kinds.clear();
    }

    void strikecraft_uniforms::refresh_resources()
    {
        for (const uniforms_name_entry& entry : strikecraft_kinds)
        {
            entry.refresh_localized_name();
        }
    }

    void strikecraft_uniforms::make_checksum(u32& checksum) const
    {
        checksum = fletcher32_of(no_owner_carrier_self_destruct_duration) +
                   make_list_checksum(strikecraft_kinds,
                                      [](const uniforms_name_entry& entry) { return velk::make_checksum(entry); });
    }

    void strikecraft_uniforms::validate(uniforms_validation_params& params)
    {
        validate_unique_names(params, "strikecraft_kinds", strikecraft_kinds);
    }
} // namespace velk
