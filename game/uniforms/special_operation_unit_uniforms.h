#pragma once

#include "game/simulations/units/special_operations/special_operation_unit_kind.h"
#include "game/uniforms/uniforms.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    // The uniforms group "special_operation_unit": the kinds of special
    // operation units, each known by its position in the list. The group
    // is only ever read as patches.
    class special_operation_unit_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "overwrite_special_operation_unit_kinds" and "special_operation_unit_kinds"
        // by the patch merge rule (no limit).
        void serialize_patch(serializer& s) override;
        // Empties the list.
        void reset_for_patches() override;
        // Refreshes each kind's texts and icons.
        void refresh_resources() override;
        // The position-weighted checksum of the entries.
        void make_checksum(u32& checksum) const override;
        // "duplicate special_operation_unit_kinds found : [{}]".
        void validate(uniforms_validation_params& params) override;

        // The position of the first kind of that id, or none.
        std::optional<u64> find_index(std::string_view name) const;

        // Asserts that the index lies inside the list; when it does not, a
        // shared kind with every field at its default.
        const special_operation_unit_kind_definition& get_kind(special_operation_unit_kind_index index) const;

        std::vector<special_operation_unit_kind_entry> special_operation_unit_kinds;
    };
} // namespace velk
