#pragma once

#include "engine/collections/inplace_vector.h"
#include "game/uniforms/uniforms.h"
#include "game/uniforms/uniforms_name_entry.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velk
{
    inline constexpr std::size_t max_strikecraft_kind_count = 5;

    // The uniforms group "strikecraft": how long a strikecraft outlives its
    // carrier, and the strikecraft kinds; a kind resolves to its position in
    // the list. The group is only ever read as patches.
    class strikecraft_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "no_owner_carrier_self_destruct_duration" (replaced when present),
        // then "overwrite_strikecraft_kinds" and "strikecraft_kinds" by the
        // patch merge rule.
        void serialize_patch(serializer& s) override;
        // Duration 0 and no kinds.
        void reset_for_patches() override;
        // Refreshes the kinds' localized names.
        void refresh_resources() override;
        // fletcher32 of the duration plus the position-weighted checksum of the kinds.
        void make_checksum(u32& checksum) const override;
        // "duplicate strikecraft_kinds found : [{}]".
        void validate(uniforms_validation_params& params) override;

        std::optional<u64> find_index(std::string_view name) const
        {
            return find_name_entry_index(strikecraft_kinds, name);
        }

        // Seconds.
        f32 no_owner_carrier_self_destruct_duration = 0.f;
        inplace_vector<uniforms_name_entry, max_strikecraft_kind_count> strikecraft_kinds;
    };
} // namespace velk
