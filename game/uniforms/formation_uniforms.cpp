#include "game/uniforms/formation_uniforms.h"

#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniform_patch_functions.h"

namespace velk
{
    void formation_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_reference_patch(s, "ships_and_structures_formation", ships_and_structures_formation);
        uniform_patch::serialize_reference_patch(s, "strikecraft_only_formation", strikecraft_only_formation);
    }

    void formation_uniforms::reset_for_patches()
    {
        ships_and_structures_formation.set_id({});
        strikecraft_only_formation.set_id({});
    }

    void formation_uniforms::make_checksum(u32& checksum) const
    {
        checksum = make_text_checksum(ships_and_structures_formation.get_id().get_text()) +
                   make_text_checksum(strikecraft_only_formation.get_id().get_text());
    }
} // namespace velk
