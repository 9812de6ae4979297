#include "game/uniforms/formation_uniforms.h"

#include "game/uniforms/text_checksum.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"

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

    void formation_uniforms::validate(uniforms_validation_params& params)
    {
        resource_factory* definitions = resource_ptr<formation_definition>::s_factory;
        if (definitions == nullptr)
        {
            return;
        }
        for (const resource_ptr<formation_definition>* each :
             {&ships_and_structures_formation, &strikecraft_only_formation})
        {
            definitions->check_id(each->get_id(), [&params](std::string_view message) { params.add_error(message); });
        }
    }
} // namespace velk
