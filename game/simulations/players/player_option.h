#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // A per-player switch that lifts a game rule for that player.
    enum class player_option : u32
    {
        unlimited_detection = 0,
        instant_build = 1,
        instant_research = 2,
        instant_ability_cooldowns = 3,
        instant_influence_points = 4,
        infinite_antimatter = 5,
        infinite_assets = 6,
        infinite_exotics = 7,
        infinite_research_points = 8,
        infinite_influence_points = 9,
        infinite_unity_points = 10,
        infinite_unity_mana = 11,
        can_units_deliver_damage = 12,
        can_units_receive_damage = 13,
        can_kill_units = 14,
        can_units_be_killed = 15,
        can_units_restore_shields = 16,
        ignore_research_prerequisites = 17,
        ignore_research_tiers = 18,
        ignore_structure_slots = 19,
        ignore_max_supply = 20,
        ignore_unit_limits = 21,
        ignore_ship_component_shop_requirements = 22,
        instant_win_auctions = 23,
        bonus_trade_capacity = 24,
        count = 25,
    };

    // The option's name; any other value (the count included) gives "???".
    std::string_view to_string(player_option option);

    // On for the five options that let units deal, take and restore damage
    // and die (12 to 16), off for every other.
    bool is_player_option_enabled_by_default(player_option option);
} // namespace velk
