#include "game/simulations/players/player_option.h"

namespace velk
{
    std::string_view to_string(player_option option)
    {
        switch (option)
        {
        case player_option::unlimited_detection:
            return "unlimited_detection";
        case player_option::instant_build:
            return "instant_build";
        case player_option::instant_research:
            return "instant_research";
        case player_option::instant_ability_cooldowns:
            return "instant_ability_cooldowns";
        case player_option::instant_influence_points:
            return "instant_influence_points";
        case player_option::infinite_antimatter:
            return "infinite_antimatter";
        case player_option::infinite_assets:
            return "infinite_assets";
        case player_option::infinite_exotics:
            return "infinite_exotics";
        case player_option::infinite_research_points:
            return "infinite_research_points";
        case player_option::infinite_influence_points:
            return "infinite_influence_points";
        case player_option::infinite_unity_points:
            return "infinite_unity_points";
        case player_option::infinite_unity_mana:
            return "infinite_unity_mana";
        case player_option::can_units_deliver_damage:
            return "can_units_deliver_damage";
        case player_option::can_units_receive_damage:
            return "can_units_receive_damage";
        case player_option::can_kill_units:
            return "can_kill_units";
        case player_option::can_units_be_killed:
            return "can_units_be_killed";
        case player_option::can_units_restore_shields:
            return "can_units_restore_shields";
        case player_option::ignore_research_prerequisites:
            return "ignore_research_prerequisites";
        case player_option::ignore_research_tiers:
            return "ignore_research_tiers";
        case player_option::ignore_structure_slots:
            return "ignore_structure_slots";
        case player_option::ignore_max_supply:
            return "ignore_max_supply";
        case player_option::ignore_unit_limits:
            return "ignore_unit_limits";
        case player_option::ignore_ship_component_shop_requirements:
            return "ignore_ship_component_shop_requirements";
        case player_option::instant_win_auctions:
            return "instant_win_auctions";
        case player_option::bonus_trade_capacity:
            return "bonus_trade_capacity";
        case player_option::count:
            break;
        }
        return "???";
    }

    bool is_player_option_enabled_by_default(player_option option)
    {
        return option >= player_option::can_units_deliver_damage && option <= player_option::can_units_restore_shields;
    }
} // namespace velk
