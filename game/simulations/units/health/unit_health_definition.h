#pragma once

#include "engine/utility/integer_types.h"

#include <optional>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // A burst that restores shields after a cooldown.
    struct shield_burst_restore_definition
    {
        f32 cooldown_duration = 0.f;
        f32 restore_percentage = 0.f;
    };

    // The hull, armor and shields of a unit at one of its levels.
    struct unit_health_level_definition
    {
        f32 max_hull_points = 0.f;
        f32 hull_point_restore_rate = 0.f;
        f32 hull_point_restore_cooldown_duration_after_damage_taken = 0.f;
        f32 hull_crippled_percentage = 0.f;
        f32 max_armor_points = 0.f;
        f32 armor_point_restore_rate = 0.f;
        f32 armor_point_restore_cooldown_duration_after_damage_taken = 0.f;
        f32 armor_strength = 0.f;
        f32 max_shield_points = 0.f;
        f32 shield_point_restore_rate = 0.f;
        f32 shield_point_restore_cooldown_duration_after_damage_taken = 0.f;
        std::optional<shield_burst_restore_definition> shield_burst_restore;
        f32 experience_given_on_death = 0.f;
    };

    // Every float with default 0 and the optional "shield_burst_restore".
    void serialize(serializer& s, unit_health_level_definition& level);
    // F of the eleven point floats, the burst's two floats when set, F(experience).
    u32 make_checksum(const unit_health_level_definition& level);
    json_schema_property make_json_schema_unit_health_level_definition();

    // The health part of a unit definition: death timing, durability and
    // one health level per unit level.
    struct unit_health_definition
    {
        // Seconds.
        f32 release_time_after_death = 0.f;
        f32 can_collide_duration_after_death = 0.f;
        f32 durability = 0.f;
        bool round_max_points_up_to_5 = true;
        bool can_ever_be_resurrected = false;
        std::vector<unit_health_level_definition> levels;
    };

    // The keys in field order, each left out at its default.
    void serialize(serializer& s, unit_health_definition& definition);
    // F of the three floats, the two flags and the ordered sum of the levels' checksums.
    u32 make_checksum(const unit_health_definition& definition);
    json_schema_property make_json_schema_unit_health_definition();
    // Times and durability, one level per unit level (1 without levels), every level's values.
    void validate_unit_health_definition(const unit_health_definition& health, validation_error_sink& errors,
                                         const unit_definition& definition);
} // namespace velk
