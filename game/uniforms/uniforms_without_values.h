#pragma once

#include "game/uniforms/uniforms.h"

namespace velk
{
    // The bases of the groups whose values the subsystems that use them have
    // still to add: a group's file is read and nothing in it is kept, and
    // the group adds nothing to the uniforms checksum.

    // A group that merges the game's file and every mod's patch.
    template <bool AffectsSimulation> class patchable_uniforms_without_values : public uniforms
    {
      public:
        bool affects_simulation() const override { return AffectsSimulation; }
        bool should_load_with_patches() const override { return true; }
        void serialize_patch(serializer&) override {}
        void reset_for_patches() override {}
        void make_checksum(u32& checksum) const override { checksum = 0; }
    };

    // A group read whole from the last provider's file.
    template <bool AffectsSimulation> class uniforms_without_values : public uniforms
    {
      public:
        bool affects_simulation() const override { return AffectsSimulation; }
        void make_checksum(u32& checksum) const override { checksum = 0; }
        void serialize(serializer&) override {}
    };
} // namespace velk
