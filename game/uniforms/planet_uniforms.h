#pragma once

#include "engine/collections/inplace_vector.h"
#include "game/simulations/planets/planet_type.h"
#include "game/uniforms/uniforms.h"

#include <optional>
#include <string_view>

namespace velk
{
    // The uniforms group "planet". So far its planet types; the planet and
    // asteroid lists, planet bonuses and the game-wide planet constants come
    // with the planets. The group is only ever read as patches.
    class planet_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // "overwrite_planet_types" and "planet_types" by the patch merge rule.
        void serialize_patch(serializer& s) override;
        void reset_for_patches() override;
        // Refreshes the planet types' localized names.
        void refresh_resources() override;
        // The position-weighted checksum of the planet types.
        void make_checksum(u32& checksum) const override;
        // "duplicate planet_type found : [{}]".
        void validate(uniforms_validation_params& params) override;

        // The position of the first type of that name, or none.
        std::optional<u64> find_planet_type_index(std::string_view name) const;

        inplace_vector<planet_type_definition, max_planet_type_count> planet_types;
    };
} // namespace velk
