#include "game/uniforms/unit_uniforms.h"

#include "engine/utility/fletcher32.h"
#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniform_patch_functions.h"

namespace velk
{
    void unit_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_reference_patch(s, "default_phase_lane", default_phase_lane);
        uniform_patch::serialize_value_patch(s, "scuttle_duration", scuttle_duration);
    }

    void unit_uniforms::reset_for_patches()
    {
        default_phase_lane.set_id({});
        scuttle_duration = 0.f;
    }

    void unit_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_text_checksum(default_phase_lane.get_id().get_text()) + fletcher32_of(scuttle_duration);
    }
} // namespace velk
