#include "game/simulations/actions/action_value.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/actions/action_params.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/text_checksum.h"

#include <array>

namespace velk
{
    std::string_view to_string(action_value_transform_type type)
    {
        static constexpr std::array<std::string_view, 54> names = {
            "fixed",
            "simulation_time",
            "action_level",
            "current_buff_memory_value",
            "operand_buff_memory_value",
            "pending_child_buff_count",
            "active_child_buff_count",
            "pending_and_active_child_buff_count",
            "per_raw_damage_dealt",
            "per_total_resolved_damage_dealt",
            "per_resolved_shield_damage_dealt",
            "per_resolved_armor_damage_dealt",
            "per_resolved_hull_damage_dealt",
            "per_resolved_planet_health_damage_dealt",
            "per_damage_event_penetration",
            "per_trigger_event_antimatter",
            "per_current_antimatter",
            "per_max_antimatter",
            "per_planet_level",
            "per_planet_future_level",
            "per_planet_current_health_points",
            "per_planet_max_health_points",
            "per_planet_current_shield_points",
            "per_planet_max_shield_points",
            "per_planet_max_civilian_slots",
            "per_planet_max_military_slots",
            "per_planet_commerce_track_credit_income",
            "per_planet_mining_track_metal_income",
            "per_planet_mining_track_crystal_income",
            "per_current_hull_points",
            "per_missing_hull_points",
            "per_max_hull_points",
            "per_percent_missing_hull_points",
            "per_current_crippled_hull_points",
            "per_missing_crippled_hull_points",
            "per_max_crippled_hull_points",
            "per_percent_missing_crippled_hull_points",
            "per_current_armor_points",
            "per_missing_armor_points",
            "per_max_armor_points",
            "per_percent_missing_armor_points",
            "per_current_shield_points",
            "per_missing_shield_points",
            "per_max_shield_points",
            "source_ability_range",
            "surface_radius",
            "per_credit_price",
            "per_metal_price",
            "per_crystal_price",
            "per_allied_player_in_gravity_well",
            "per_enemy_unit_in_gravity_well",
            "per_unit_level",
            "per_build_or_virtual_supply",
            "per_unit_id",
        };
        if (type == action_value_transform_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        const auto index = static_cast<std::size_t>(type);
        return index < names.size() ? names[index] : std::string_view{};
    }

    bool transform_type_needs_unit(action_value_transform_type type)
    {
        const auto value = static_cast<u32>(type);
        const auto first_unit = static_cast<u32>(action_value_transform_type::per_current_antimatter);
        const auto last_unit = static_cast<u32>(action_value_transform_type::per_unit_id);
        return value >= first_unit && value <= last_unit && type != action_value_transform_type::source_ability_range;
    }

    std::string_view to_string(action_value_ratio_type type)
    {
        if (type == action_value_ratio_type::per_spell_power)
        {
            return "per_spell_power";
        }
        if (type == action_value_ratio_type::count)
        {
            VELK_ASSERT(false);
            return "???";
        }
        return {};
    }

    namespace
    {
        bool action_value_is_memory_transform(action_value_transform_type type)
        {
            return type == action_value_transform_type::current_buff_memory_value ||
                   type == action_value_transform_type::operand_buff_memory_value;
        }

        f32 action_value_table_entry(const action_value_table& table, u8 level)
        {
            return level < table.size() ? table.values[level] : 0.f;
        }
    } // namespace

    f32 action_value::evaluate(const action_params& params, bool include_ratio) const
    {
        if (!VELK_CHECK(params.level != action_params::no_level))
        {
            return 0.f;
        }
        const f32 base = action_value_table_entry(values, params.level);
        f32 ratio_term = 0.f;
        if (include_ratio && ratio.has_value())
        {
            ratio_term = params.spell_power * action_value_table_entry(ratio->ratio_values, params.level);
        }
        return get_transform_value(params) * (ratio_term + base);
    }

    f32 action_value::get_transform_value(const action_params& params) const
    {
        switch (transform_type)
        {
        case action_value_transform_type::fixed:
            return 1.f;
        case action_value_transform_type::simulation_time:
            return static_cast<f32>(params.sim->get_current_time());
        case action_value_transform_type::action_level:
            return static_cast<f32>(params.level);
        case action_value_transform_type::count:
            VELK_ASSERT(false);
            return 0.f;
        default:
            // The unit, buff memory, child buff and trigger event readings
            // come with the actions; until then they read nothing.
            return 0.f;
        }
    }

    void serialize(serializer& s, action_value_ratio& ratio)
    {
        serialize(s, "ratio_type", ratio.ratio_type);
        serialize(s, "ratio_values", ratio.ratio_values);
    }

    void serialize(serializer& s, action_value& value)
    {
        serialize_with_default(s, "transform_type", value.transform_type, action_value_transform_type::fixed);
        if (action_value_is_memory_transform(value.transform_type))
        {
            serialize(s, "memory_float_variable_id", value.memory_float_variable_id);
        }
        serialize(s, "values", value.values);
        serialize_optional(s, "ratio", value.ratio);
    }

    u32 make_checksum(const action_value& value)
    {
        u32 sum = static_cast<u32>(value.transform_type) + make_text_checksum(value.memory_float_variable_id) +
                  make_checksum(value.values);
        if (value.ratio.has_value())
        {
            sum += static_cast<u32>(value.ratio->ratio_type) + make_checksum(value.ratio->ratio_values);
        }
        return sum;
    }
} // namespace velk
