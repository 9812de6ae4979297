#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/actions/action_value_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    class serializer;
    struct action_params;

    // What an action value's per-level amount is multiplied by.
    enum class action_value_transform_type : u32
    {
        fixed = 0,
        simulation_time = 1,
        action_level = 2,
        current_buff_memory_value = 3,
        operand_buff_memory_value = 4,
        pending_child_buff_count = 5,
        active_child_buff_count = 6,
        pending_and_active_child_buff_count = 7,
        per_raw_damage_dealt = 8,
        per_total_resolved_damage_dealt = 9,
        per_resolved_shield_damage_dealt = 10,
        per_resolved_armor_damage_dealt = 11,
        per_resolved_hull_damage_dealt = 12,
        per_resolved_planet_health_damage_dealt = 13,
        per_damage_event_penetration = 14,
        per_trigger_event_antimatter = 15,
        per_current_antimatter = 16,
        per_max_antimatter = 17,
        per_planet_level = 18,
        per_planet_future_level = 19,
        per_planet_current_health_points = 20,
        per_planet_max_health_points = 21,
        per_planet_current_shield_points = 22,
        per_planet_max_shield_points = 23,
        per_planet_max_civilian_slots = 24,
        per_planet_max_military_slots = 25,
        per_planet_commerce_track_credit_income = 26,
        per_planet_mining_track_metal_income = 27,
        per_planet_mining_track_crystal_income = 28,
        per_current_hull_points = 29,
        per_missing_hull_points = 30,
        per_max_hull_points = 31,
        per_percent_missing_hull_points = 32,
        per_current_crippled_hull_points = 33,
        per_missing_crippled_hull_points = 34,
        per_max_crippled_hull_points = 35,
        per_percent_missing_crippled_hull_points = 36,
        per_current_armor_points = 37,
        per_missing_armor_points = 38,
        per_max_armor_points = 39,
        per_percent_missing_armor_points = 40,
        per_current_shield_points = 41,
        per_missing_shield_points = 42,
        per_max_shield_points = 43,
        source_ability_range = 44,
        surface_radius = 45,
        per_credit_price = 46,
        per_metal_price = 47,
        per_crystal_price = 48,
        per_allied_player_in_gravity_well = 49,
        per_enemy_unit_in_gravity_well = 50,
        per_unit_level = 51,
        per_build_or_virtual_supply = 52,
        per_unit_id = 53,
        count = 54,
    };

    // The type's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(action_value_transform_type type);
    // Whether the transform reads a unit's figures.
    bool transform_type_needs_unit(action_value_transform_type type);

    enum class action_value_ratio_type : u32
    {
        per_spell_power = 0,
        count = 1,
    };

    std::string_view to_string(action_value_ratio_type type);

    // A second per-level table that scales with the spell power.
    struct action_value_ratio
    {
        action_value_ratio_type ratio_type = action_value_ratio_type::per_spell_power;
        action_value_table ratio_values;
    };

    // A number an action uses: the amount at the running level, plus the
    // spell-power ratio, times the transform. So far the transforms that
    // need no unit and no buff memory are evaluated; the others give 0
    // (their unit and memory lookups come with the actions).
    struct action_value
    {
        action_value_transform_type transform_type = action_value_transform_type::fixed;
        std::string memory_float_variable_id;
        action_value_table values;
        std::optional<action_value_ratio> ratio;

        // transform x (ratio term + base); the base is 0 past the table.
        f32 evaluate(const action_params& params, bool include_ratio = true) const;
        f32 get_transform_value(const action_params& params) const;
    };

    // "ratio_type", "ratio_values".
    void serialize(serializer& s, action_value_ratio& ratio);
    // "transform_type" (left out when "fixed"), "memory_float_variable_id"
    // (only for the two memory transforms), "values", "ratio" (optional).
    // The serializer's table size gives the length of the tables.
    void serialize(serializer& s, action_value& value);
    // The transform type + the text checksum of the memory variable + the
    // table checksum of the values + (with a ratio) its type and table.
    u32 make_checksum(const action_value& value);
} // namespace velk
