#include "game/simulations/units/orders/attack/attack_patterns/attack_pattern_definition.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_angle.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

namespace velk
{
    namespace attack_pattern_definition_detail
    {
        void serialize_alignment(serializer& s, attack_pattern_definition& pattern)
        {
            detail::serialize_with_default_using(
                s, "alignment", pattern.alignment, unit_move_alignment{},
                [](serializer& s, std::string_view key, unit_move_alignment& alignment) {
                    serialize_object(s, key, alignment);
                });
        }

        // The moving patterns' physics rules; false when there is no physics
        // part to check further. The angular message ends as each pattern's
        // own does.
        bool check_attack_pattern_can_move(validation_error_sink& errors, std::string_view name,
                                           const unit_physics_definition* physics, std::string_view angular_end)
        {
            if (physics == nullptr)
            {
                errors.add_error(fmt::format("Unit with attack pattern {} must have physics.", name));
                return false;
            }
            if (!physics->can_move_linear)
            {
                errors.add_error(fmt::format("Unit with attack pattern {} must have can_move_linear.", name));
            }
            if (!physics->can_move_angular)
            {
                errors.add_error(
                    fmt::format("Unit with attack pattern {} must have can_move_angular{}", name, angular_end));
            }
            return true;
        }
    } // namespace attack_pattern_definition_detail

    void serialize(serializer& s, attack_pattern_definition& pattern)
    {
        serialize(s, "type", pattern.type);
        serialize_optional_float_range(s, "duration", pattern.duration);
        serialize_optional(s, "move_limits_scalars", pattern.move_limits_scalars);
        switch (pattern.type)
        {
        case attack_pattern_type::immobile:
        case attack_pattern_type::stop_and_fire:
            attack_pattern_definition_detail::serialize_alignment(s, pattern);
            serialize_bool_with_default(s, "rotate_only_on_plane", pattern.rotate_only_on_plane, false);
            break;
        case attack_pattern_type::strafe_and_pull_away:
            serialize_optional_float(s, "distance_to_start_pull_away", pattern.distance_to_start_pull_away);
            serialize_optional_float(s, "distance_to_start_strafe", pattern.distance_to_start_strafe);
            serialize_optional_float(s, "distance_to_evade", pattern.distance_to_evade);
            serialize(s, "use_weapon_cooldown", pattern.use_weapon_cooldown);
            serialize(s, "weapon_cooldown_percent_to_start_strafe", pattern.weapon_cooldown_percent_to_start_strafe);
            serialize_angle_degrees(s, "pull_away_angle_range", pattern.pull_away_angle);
            break;
        case attack_pattern_type::circle_strafe:
            attack_pattern_definition_detail::serialize_alignment(s, pattern);
            serialize(s, "angle_range_off_gravity_well_plane", pattern.angle_range_off_gravity_well_plane);
            break;
        case attack_pattern_type::count:
            VELK_ASSERT(false);
            break;
        }
    }

    u32 make_checksum(const attack_pattern_definition& pattern)
    {
        const float_range duration = pattern.duration.value_or(float_range{});
        u32 checksum = static_cast<u32>(pattern.type) + make_checksum(duration) + (pattern.duration ? 1u : 0u);
        if (pattern.move_limits_scalars.has_value())
        {
            checksum += make_checksum(*pattern.move_limits_scalars);
        }
        checksum += make_checksum(pattern.alignment);
        for (const std::optional<f32>& distance :
             {pattern.distance_to_start_pull_away, pattern.distance_to_start_strafe, pattern.distance_to_evade})
        {
            if (distance.has_value())
            {
                checksum += fletcher32_of(*distance) + 1;
            }
        }
        return checksum + (pattern.use_weapon_cooldown ? 1u : 0u) +
               fletcher32_of(pattern.weapon_cooldown_percent_to_start_strafe) +
               fletcher32_of(pattern.pull_away_angle.radians) +
               make_checksum(pattern.angle_range_off_gravity_well_plane) + (pattern.rotate_only_on_plane ? 1u : 0u);
    }

    json_schema_property make_json_schema_attack_pattern()
    {
        const auto number = [] { return json_schema_property::from_type(json_schema_type::number); };
        json_schema_object object;
        object.add_property_with_description_and_required(
            "type", json_schema_property::from_enum_values(get_enum_names<attack_pattern_type>()), "", true);
        object.add_property("duration", float_range::make_json_schema());
        object.add_property("move_limits_scalars", make_json_schema_unit_physics_move_limits_scalars());
        object.add_property("alignment", make_json_schema_unit_move_alignment());
        object.add_property("distance_to_start_pull_away", number());
        object.add_property("distance_to_start_strafe", number());
        object.add_property("distance_to_evade", number());
        object.add_property("use_weapon_cooldown", json_schema_property::from_type(json_schema_type::boolean));
        object.add_property("weapon_cooldown_percent_to_start_strafe", number());
        object.add_property("pull_away_angle_range", number());
        object.add_property("angle_range_off_gravity_well_plane", float_range::make_json_schema());
        object.add_property("rotate_only_on_plane", json_schema_property::from_type(json_schema_type::boolean));
        return json_schema_property::from_object(std::move(object));
    }

    void validate_attack_pattern(const attack_pattern_definition& pattern, validation_error_sink& errors,
                                 const unit_definition& definition)
    {
        const std::string_view name = to_string(pattern.type);
        const unit_physics_definition* physics = definition.physics.get();
        switch (pattern.type)
        {
        case attack_pattern_type::immobile:
        case attack_pattern_type::count:
            return;
        case attack_pattern_type::stop_and_fire:
            if (physics == nullptr)
            {
                errors.add_error(fmt::format("Unit with attack pattern {} must have physics.", name));
            }
            else if (!physics->can_move_angular)
            {
                errors.add_error(fmt::format("Unit with attack pattern {} must have can_move_angular.", name));
            }
            return;
        case attack_pattern_type::strafe_and_pull_away:
            if (!attack_pattern_definition_detail::check_attack_pattern_can_move(errors, name, physics, " ."))
            {
                return;
            }
            if (pattern.use_weapon_cooldown && !(pattern.weapon_cooldown_percent_to_start_strafe >= 0.f &&
                                                 pattern.weapon_cooldown_percent_to_start_strafe <= 1.f))
            {
                errors.add_error(
                    fmt::format("'{}' must be within [{}, {}]", "weapon_cooldown_percent_to_start_strafe", 0, 1));
            }
            if (pattern.distance_to_start_pull_away.has_value())
            {
                check_greater_than(errors, "distance_to_start_pull_away", *pattern.distance_to_start_pull_away, 0.f);
                if (pattern.distance_to_start_strafe.has_value())
                {
                    check_greater_than(errors, "distance_to_start_strafe", *pattern.distance_to_start_strafe,
                                       *pattern.distance_to_start_pull_away);
                }
            }
            if (pattern.distance_to_evade.has_value())
            {
                check_greater_than_zero(errors, "distance_to_evade", *pattern.distance_to_evade);
            }
            return;
        case attack_pattern_type::circle_strafe:
            attack_pattern_definition_detail::check_attack_pattern_can_move(errors, name, physics, ".");
            return;
        }
    }

    void serialize(serializer& s, unit_attack_definition& attack)
    {
        serialize_optional(s, "attack_pattern", attack.attack_pattern);
        serialize_optional(s, "immobile_attack_pattern", attack.immobile_attack_pattern);
        serialize_optional(s, "planet_bombing_attack_pattern", attack.planet_bombing_attack_pattern);
    }

    u32 make_checksum(const unit_attack_definition& attack)
    {
        u32 checksum = 0;
        for (const std::optional<attack_pattern_definition>* pattern :
             {&attack.attack_pattern, &attack.immobile_attack_pattern, &attack.planet_bombing_attack_pattern})
        {
            if (pattern->has_value())
            {
                checksum += make_checksum(**pattern);
            }
        }
        return checksum;
    }

    json_schema_property make_json_schema_unit_attack_definition()
    {
        json_schema_object object;
        for (const char* key : {"attack_pattern", "immobile_attack_pattern", "planet_bombing_attack_pattern"})
        {
            object.add_property(key, json_schema_property::from_ref(make_json_schema_def_ref("attack_pattern")));
        }
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
