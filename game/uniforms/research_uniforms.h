#pragma once

#include "engine/utility/integer_types.h"
#include "game/uniforms/uniforms.h"

#include <string>
#include <vector>

namespace velk
{
    // The uniforms group "research": how many tiers every research domain
    // has, how many research window columns one tier spans and the tiers'
    // display names.
    class research_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "max_tier_count", "per_tier_column_count" and "tier_names" (text
        // ids), each replaced when the patch has it.
        void serialize_patch(serializer& s) override;
        // Both counts 0, no tier names, so that the patches rebuild them.
        void reset_for_patches() override;
        // F of "max_tier_count" plus F of "per_tier_column_count", each as
        // 64 bits; the names take no part.
        void make_checksum(u32& checksum) const override;
        // Both counts above 0; one tier name per tier.
        void validate(uniforms_validation_params& params) override;

        // The text id of the tier's name; empty past the end of the names.
        std::string get_tier_name(u64 tier) const;

        u64 max_tier_count = 0;
        u64 per_tier_column_count = 0;
        std::vector<std::string> tier_names;
    };
} // namespace velk
