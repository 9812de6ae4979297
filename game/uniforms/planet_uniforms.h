#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/float_range.h"
#include "game/simulations/planets/planet_type.h"
#include "game/uniforms/uniforms.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velk
{
    class unit_definition;
    class unit_item_definition;

    // The uniforms group "planet": the planet types, which unit definitions
    // are planets and asteroids, the planet bonuses and artifacts, and the
    // game-wide planet constants. The group is only ever read as patches.
    class planet_uniforms final : public uniforms
    {
      public:
        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // Each list by the patch merge rule, each scalar replaced when the
        // patch has it.
        void serialize_patch(serializer& s) override;
        // Every list emptied, every scalar 0, the mutation empty.
        void reset_for_patches() override;
        // Refreshes the planet types' localized names.
        void refresh_resources() override;
        // Resolves the exotic types of every surveying level of every type.
        void resolve_references(resolve_references_params& params) override;
        // The types, the six lists, the chances and scuttle duration, the
        // mutation, the asteroid offset range, the plate spin speed and the
        // artifact ratio; the two elevator scalars do not count.
        void make_checksum(u32& checksum) const override;
        void validate(uniforms_validation_params& params) override;

        // The position of the first type of that name, or none.
        std::optional<u64> find_planet_type_index(std::string_view name) const;
        // The type's record; a type left unresolved, or past the list, gets
        // a shared empty record.
        const planet_type_definition& get_planet_type_definition(const planet_type& type) const;

        inplace_vector<planet_type_definition, max_planet_type_count> planet_types;
        std::vector<resource_ptr<unit_definition>> planets;
        std::vector<resource_ptr<unit_definition>> metal_asteroids;
        std::vector<resource_ptr<unit_definition>> crystal_asteroids;
        std::vector<resource_ptr<unit_item_definition>> random_planet_bonuses;
        std::vector<resource_ptr<unit_item_definition>> easter_egg_planet_bonuses;
        std::vector<resource_ptr<unit_item_definition>> artifacts;
        f32 chance_of_first_planet_bonus = 0.f;
        f32 chance_of_second_planet_bonus = 0.f;
        f32 chance_of_easter_egg_planet_bonus = 0.f;
        // Seconds; above 0.
        f32 scuttle_duration = 0.f;
        f32 min_elevator_buffer_distance_surface_radius_scalar = 0.f;
        f32 max_elevator_connection_distance_surface_radius_scalar = 0.f;
        // The unit mutation that destroyed planets take.
        hashed_string destroyed_planet_mutation;
        float_range asteroid_y_offset_range;
        // Radians per second the structure plate turns.
        f32 structure_plate_spin_speed = 0.f;
        f32 artifact_to_planet_count_ratio = 0.f;
    };
} // namespace velk
