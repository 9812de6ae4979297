#include "game/simulations/players/ai/player_ai_params.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_optional.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    namespace
    {
        u32 player_ai_params_count_checksum(const std::optional<u64>& count)
        {
            return count.has_value() ? fletcher32_of(count.value()) + 1 : 0;
        }

        u32 player_ai_params_range_checksum(const float_range& range)
        {
            return fletcher32_of(range.max_value) + fletcher32_of(range.min_value);
        }

        u32 player_ai_params_range_checksum(const std::optional<float_range>& range)
        {
            return range.has_value() ? player_ai_params_range_checksum(range.value()) : 0;
        }

        u32 player_ai_params_number_checksum(const std::optional<f32>& number)
        {
            return number.has_value() ? fletcher32_of(number.value()) + 1 : 0;
        }
    } // namespace

    void serialize(serializer& s, player_ai_params& params)
    {
        serialize_optional_size(s, "max_jumps_from_home_planet_for_fleets",
                                params.max_jumps_from_home_planet_for_fleets);
        serialize_bool_with_default(s, "will_fleet_colonize", params.will_fleet_colonize, true);
        serialize_bool_with_default(s, "will_fleet_retreat", params.will_fleet_retreat, true);
        serialize_bool_with_default(s, "will_use_npcs", params.will_use_npcs, false);
        serialize_bool_with_default(s, "will_attack_other_ai_before_human_players",
                                    params.will_attack_other_ai_before_human_players, false);
        serialize_bool_with_default(s, "will_build_super_weapons", params.will_build_super_weapons, true);
        {
            // A constant 0 is the default and is left out.
            player_ai_dynamic_value& count = params.desired_explore_ship_count;
            if (s.is_reading())
            {
                bool is_present = false;
                s.get_reader().read_presence("desired_explore_ship_count", is_present);
                count = player_ai_dynamic_value{};
                if (is_present)
                {
                    serialize_object(s, "desired_explore_ship_count", count);
                }
            }
            else
            {
                const bool is_default = count.type == player_ai_dynamic_value_type::constant && !(count.value != 0.f);
                s.get_writer().write_presence("desired_explore_ship_count", !is_default);
                if (!is_default)
                {
                    serialize_object(s, "desired_explore_ship_count", count);
                }
            }
        }
        serialize_optional_float_range(s, "pick_another_buildable_attack_ship_type_interval_in_minutes",
                                       params.pick_another_buildable_attack_ship_type_interval_in_minutes);
        serialize_optional_float_range(s, "enable_build_starbase_delay_in_minutes",
                                       params.enable_build_starbase_delay_in_minutes);
        serialize_optional_float(s, "fleet_attack_timeout_duration_in_minutes",
                                 params.fleet_attack_timeout_duration_in_minutes);
        serialize_optional_float(s, "fleet_colonize_timeout_duration_in_minutes",
                                 params.fleet_colonize_timeout_duration_in_minutes);
        serialize_optional_float(s, "max_supply_percentage_relative_to_human_players",
                                 params.max_supply_percentage_relative_to_human_players);
        serialize_optional_size(s, "max_fleet_capital_ship_count", params.max_fleet_capital_ship_count);
        serialize_with_default(s, "fleet_will_probably_defeat_ratio_range",
                               params.fleet_will_probably_defeat_ratio_range, float_range(1.05f, 1.5f));
        serialize_float_with_default(s, "steal_ships_from_roam_fleets_to_defend_supply_percentage",
                                     params.steal_ships_from_roam_fleets_to_defend_supply_percentage, 0.f);
        serialize_optional_float_range(s, "chance_to_ally_with_other_players",
                                       params.chance_to_ally_with_other_players);
        serialize_float_with_default(s, "defense_to_offsense_spend_ratio", params.defense_to_offsense_spend_ratio, 1.f);
    }

    u32 make_checksum(const player_ai_params& params)
    {
        const auto flag = [](bool value) { return value ? 1u : 0u; };
        return player_ai_params_count_checksum(params.max_jumps_from_home_planet_for_fleets) +
               flag(params.will_fleet_colonize) + flag(params.will_fleet_retreat) + flag(params.will_use_npcs) +
               flag(params.will_attack_other_ai_before_human_players) + flag(params.will_build_super_weapons) +
               make_checksum(params.desired_explore_ship_count) +
               player_ai_params_range_checksum(params.pick_another_buildable_attack_ship_type_interval_in_minutes) +
               player_ai_params_range_checksum(params.enable_build_starbase_delay_in_minutes) +
               player_ai_params_number_checksum(params.fleet_attack_timeout_duration_in_minutes) +
               player_ai_params_number_checksum(params.fleet_colonize_timeout_duration_in_minutes) +
               player_ai_params_number_checksum(params.max_supply_percentage_relative_to_human_players) +
               player_ai_params_count_checksum(params.max_fleet_capital_ship_count) +
               player_ai_params_range_checksum(params.fleet_will_probably_defeat_ratio_range) +
               fletcher32_of(params.steal_ships_from_roam_fleets_to_defend_supply_percentage) +
               player_ai_params_range_checksum(params.chance_to_ally_with_other_players) +
               fletcher32_of(params.defense_to_offsense_spend_ratio);
    }
} // namespace velk
