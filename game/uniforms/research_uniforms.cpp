#include "game/uniforms/research_uniforms.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/fletcher32.h"
#include "game/uniforms/uniform_patch_functions.h"
#include "game/uniforms/uniforms_validation_params.h"

#include <fmt/format.h>

namespace velk
{
    void research_uniforms::serialize_patch(serializer& s)
    {
        uniform_patch::serialize_value_patch(s, "max_tier_count", max_tier_count);
        uniform_patch::serialize_value_patch(s, "per_tier_column_count", per_tier_column_count);
        bool has_names = false;
        s.get_reader().read_presence("tier_names", has_names);
        if (has_names)
        {
            serialize_vector(s, "tier_names", tier_names);
        }
    }

    void research_uniforms::reset_for_patches()
    {
        max_tier_count = 0;
        per_tier_column_count = 0;
        tier_names.clear();
    }

    void research_uniforms::make_checksum(u32& checksum) const
    {
        checksum = fletcher32_of(max_tier_count) + fletcher32_of(per_tier_column_count);
    }

    void research_uniforms::validate(uniforms_validation_params& params)
    {
        if (max_tier_count == 0)
        {
            params.add_error(fmt::format("'{}' must be > 0", "max_tier_count"));
        }
        if (per_tier_column_count == 0)
        {
            params.add_error(fmt::format("'{}' must be > 0", "per_tier_column_count"));
        }
        if (tier_names.size() != max_tier_count)
        {
            params.add_error(fmt::format("'{}' must be {}", "tier_names.size", max_tier_count));
        }
    }

    std::string research_uniforms::get_tier_name(u64 tier) const
    {
        return tier < tier_names.size() ? tier_names[tier] : std::string();
    }
} // namespace velk
