#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/float_range.h"
#include "game/simulations/actions/effects/action_effect_size.h"
#include "game/simulations/target_filters/target_filter_unit_type.h"
#include "game/simulations/units/tags/unit_tag.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/uniforms.h"

#include <array>
#include <string>
#include <unordered_map>

namespace velk
{
    // The three floats of the unit uniforms' "ai" object: how strongly the
    // strategic path finder avoids wells held by enemies, and how far units
    // engage on their own.
    struct unit_ai_uniforms
    {
        f32 pathfinding_threat_avoidance_base = 0.f;
        f32 pathfinding_threat_avoidance_scalar = 0.f;
        f32 auto_order_engagement_range = 0.f;
    };
    // The three floats by their names.
    void serialize(serializer& s, unit_ai_uniforms& ai);

    // A set of target-filter unit types: an is-empty flag and one flag per
    // type. Files hold it as an array of type names.
    struct unit_type_set
    {
        bool is_empty = true;
        std::array<bool, static_cast<std::size_t>(target_filter_unit_type::count)> flags{};

        bool contains(target_filter_unit_type type) const;
    };

    // The uniforms group "unit": game-wide constants about units that no
    // single unit definition owns. The group is read only through patches:
    // the game's file and then every enabled mod's, each key present
    // replacing the current value.
    class unit_uniforms final : public uniforms
    {
      public:
        using unit_definition_ref = resource_ptr<unit_definition>;
        using effect_size_units = std::array<unit_definition_ref, static_cast<std::size_t>(action_effect_size::count)>;

        bool affects_simulation() const override { return true; }
        bool should_load_with_patches() const override { return true; }
        // Each key present replaces its value; "buff_agent_units_by_effect_size",
        // "ai" and "resurrectable_unit_types" are replaced whole (a size
        // missing inside the object becomes empty); "unit_names" groups are
        // merged by name.
        void serialize_patch(serializer& s) override;
        // Every value back to its default.
        void reset_for_patches() override;
        // The localized texts of the name groups.
        void resolve_localized_texts(localized_text_factory& factory) override;
        // "starbase_tag" against the unit tag uniforms.
        void resolve_references(resolve_references_params& params) override;
        void make_checksum(u32& checksum) const override;
        // The value rules, in key order, each reported with its key.
        void validate(uniforms_validation_params& params) override;

        f64 raw_distance_per_gravity_well_distance = 0.0;
        effect_size_units buff_agent_units_by_effect_size;
        unit_definition_ref culture_provider_buff_agent_unit;
        unit_definition_ref default_gravity_well;
        unit_definition_ref default_phase_lane;
        // The definition of the rally points created for factories.
        unit_definition_ref default_rally_point;
        // Seconds.
        f32 scuttle_duration = 0.f;
        // Name-group name to its localized text; the order is not significant.
        std::unordered_map<std::string, resource_ptr<localized_text>> unit_names{8};
        f32 damage_scalar_per_additive_defensive_value = 0.f;
        // Seconds.
        f32 recently_damaged_time_threshold = 0.f;
        // Seconds.
        f32 recently_bombed_time_threshold = 0.f;
        float_range spawn_in_fixture_move_area_radius_scalars;
        float_range spawn_in_fixture_build_radius_scalars;
        f32 estimated_incoming_damage_dead_soon_scalar = 0.f;
        f32 add_new_phase_lane_max_direct_distance = 0.f;
        u64 add_new_phase_lane_min_jump_distance = 0;
        // Seconds.
        f32 phase_lane_marked_for_delete_duration_before_release = 0.f;
        u64 max_hyperspace_charge_time_unit_count = 0;
        bool can_build_items_in_combat = false;
        unit_ai_uniforms ai;
        unit_type_set resurrectable_unit_types;
        unit_tag starbase_tag;
        hashed_string disable_weapons_while_channeling_ability_mutation;
        i32 dialogue_scared_when_crippled_enemy_supply_threshold = 0;
        f32 dialogue_scared_supply_ratio_threshold = 0.f;
        f32 dialogue_smug_supply_ratio_threshold = 0.f;
    };
} // namespace velk
