#pragma once

#include "engine/resources/resource_ptr.h"
#include "game/simulations/formations/formation_definition.h"
#include "game/uniforms/uniforms.h"

namespace velk
{
    // The uniforms group "formation": the formation definitions of the two
    // formation types.
    class formation_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "ships_and_structures_formation" and "strikecraft_only_formation",
        // each replaced when the patch has it.
        void serialize_patch(serializer& s) override;
        // Empties both references.
        void reset_for_patches() override;
        // The text checksums of the two ids, in that order, summed.
        void make_checksum(u32& checksum) const override;
        // Both ids must name formation definitions.
        void validate(uniforms_validation_params& params) override;

        resource_ptr<formation_definition> ships_and_structures_formation;
        resource_ptr<formation_definition> strikecraft_only_formation;
    };
} // namespace velk
