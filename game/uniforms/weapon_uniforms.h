#pragma once

#include "engine/collections/inplace_vector.h"
#include "game/uniforms/uniforms.h"
#include "game/uniforms/uniforms_name_entry.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velk
{
    inline constexpr std::size_t max_weapon_tag_count = 32;

    // The uniforms group "weapon": the weapon tags that definitions name; a tag resolves to its position in the list.
    class weapon_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "overwrite_weapon_tags" and "weapon_tags" by the patch merge rule.
        void serialize_patch(serializer& s) override;
        // Empties the list.
        void reset_for_patches() override;
        // Refreshes the entries' localized names.
        void refresh_resources() override;
        // The position-weighted checksum of the entries.
        void make_checksum(u32& checksum) const override;
        // "duplicate weapon_tags found : [{}]".
        void validate(uniforms_validation_params& params) override;

        // The position of the entry of that name, or none.
        std::optional<u64> find_index(std::string_view name) const { return find_name_entry_index(weapon_tags, name); }

        inplace_vector<uniforms_name_entry, max_weapon_tag_count> weapon_tags;
    };
} // namespace velk
