#pragma once

#include "engine/collections/inplace_vector.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/players/ai/player_ai_dynamic_value.h"
#include "game/simulations/units/ai/unit_ai_behavior.h"
#include "game/simulations/units/ai/unit_attack_target_type.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class validation_error_sink;
    class weapon_definition;

    inline constexpr std::size_t max_unit_ai_behavior_count = 11;

    // When attack patterns pursue a target.
    struct unit_ai_pursuit_definition
    {
        f32 min_target_speed = 0.f;
        f32 min_distance_to_target = 0.f;

        friend bool operator==(const unit_ai_pursuit_definition&, const unit_ai_pursuit_definition&) = default;
    };

    // "min_target_speed" and "min_distance_to_target", each default 0.
    void serialize(serializer& s, unit_ai_pursuit_definition& pursuit);
    json_schema_property make_json_schema_unit_ai_pursuit_definition();

    // The "ai" part of a unit definition: the unit AI's behaviours in
    // priority order and the attack target type groups it prefers and
    // ignores. The groups resolve with the attack target type group uniforms.
    struct unit_ai_definition
    {
        inplace_vector<unit_ai_behavior, max_unit_ai_behavior_count> behaviors;
        std::vector<hashed_string> attack_target_type_groups;
        std::vector<hashed_string> attack_target_type_groups_to_ignore;
        resource_ptr<weapon_definition> attack_target_type_groups_matching_weapon;
        f32 auto_follow_target_priority = 0.f;
        unit_ai_pursuit_definition pursuit;
    };

    // The keys in field order; lists are written when not empty, the
    // priority and the pursuit when they differ from 0.
    void serialize(serializer& s, unit_ai_definition& ai);
    // The ordered sum of the behaviours, the two group lists' checksums, the
    // matching weapon id's text checksum and F of the three floats.
    u32 make_checksum(const unit_ai_definition& ai);
    json_schema_property make_json_schema_unit_ai_definition();
    // Duplicate behaviours, conflicting and duplicate groups, negative pursuit values.
    void validate_unit_ai_definition(const unit_ai_definition& ai, validation_error_sink& errors);

    // The "ai_attack_target" part every unit definition holds: the unit as a
    // target of unit AIs.
    struct unit_ai_attack_target_definition
    {
        f32 attack_priority = 0.f;
        bool is_always_a_threat = false;
        std::optional<unit_attack_target_type> attack_target_type;

        friend bool operator==(const unit_ai_attack_target_definition&,
                               const unit_ai_attack_target_definition&) = default;
    };

    // "attack_priority", "is_always_a_threat", "attack_target_type" (optional).
    void serialize(serializer& s, unit_ai_attack_target_definition& target);
    // F(attack_priority) + b(is_always_a_threat) + the type's value when set.
    u32 make_checksum(const unit_ai_attack_target_definition& target);
    json_schema_property make_json_schema_unit_ai_attack_target_definition();

    // The "player_ai" part every unit definition holds: what computer
    // players read of the unit; every field is optional.
    struct unit_player_ai_definition
    {
        std::optional<f32> max_empire_owned_count_percentage;
        std::optional<player_ai_dynamic_value> max_count_at_planet;
        std::optional<i32> max_count_to_fleet_supply_ratio;
        std::optional<f32> attack_ship_weight_scalar;

        // Every field absent in both, or present in both with equal values.
        friend bool operator==(const unit_player_ai_definition& a, const unit_player_ai_definition& b);
    };

    void serialize(serializer& s, unit_player_ai_definition& player_ai);
    // Each field when set: F + 1, the dynamic value's checksum, the value + 1, F + 1.
    u32 make_checksum(const unit_player_ai_definition& player_ai);
    json_schema_property make_json_schema_unit_player_ai_definition();
} // namespace velk
