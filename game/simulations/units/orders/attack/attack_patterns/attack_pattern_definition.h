#pragma once

#include "engine/utility/float_range.h"
#include "game/simulations/units/movement/unit_move_alignment.h"
#include "game/simulations/units/orders/attack/attack_patterns/attack_pattern_type.h"
#include "game/simulations/units/physics/unit_physics_move_limits_scalars.h"

#include <optional>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // How a unit moves while it attacks: the pattern's type and the settings
    // of that type.
    struct attack_pattern_definition
    {
        attack_pattern_type type = attack_pattern_type::immobile;
        // Seconds; each start of the pattern draws how long it may run.
        std::optional<float_range> duration;
        std::optional<unit_physics_move_limits_scalars> move_limits_scalars;
        unit_move_alignment alignment;
        std::optional<f32> distance_to_start_pull_away = 0.f;
        std::optional<f32> distance_to_start_strafe = 0.f;
        std::optional<f32> distance_to_evade = 0.f;
        bool use_weapon_cooldown = true;
        f32 weapon_cooldown_percent_to_start_strafe = 1.f;
        // Read from "pull_away_angle_range" in degrees.
        angle pull_away_angle;
        // Degrees.
        float_range angle_range_off_gravity_well_plane;
        bool rotate_only_on_plane = false;
    };

    // "type", "duration", "move_limits_scalars", then the keys of the type.
    void serialize(serializer& s, attack_pattern_definition& pattern);
    // Every field counts, whatever the type.
    u32 make_checksum(const attack_pattern_definition& pattern);
    json_schema_property make_json_schema_attack_pattern();
    // What the type needs of the unit's physics and of its own distances.
    void validate_attack_pattern(const attack_pattern_definition& pattern, validation_error_sink& errors,
                                 const unit_definition& definition);

    // The attack part of a unit definition: the patterns for ordinary
    // targets, for when the unit may not move, and against planets.
    struct unit_attack_definition
    {
        std::optional<attack_pattern_definition> attack_pattern;
        std::optional<attack_pattern_definition> immobile_attack_pattern;
        std::optional<attack_pattern_definition> planet_bombing_attack_pattern;
    };

    // The three patterns, each an optional object.
    void serialize(serializer& s, unit_attack_definition& attack);
    // The sum of the checksums of the patterns that are set.
    u32 make_checksum(const unit_attack_definition& attack);
    json_schema_property make_json_schema_unit_attack_definition();
} // namespace velk
