#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The 73 kinds of player command. The number is the value commands carry
    // on the wire and in files, so the order never changes.
    enum class command_id : u32
    {
        debug_action = 0,
        move = 1,
        rotate = 2,
        attack = 3,
        retreat = 4,
        stop_units = 5,
        change_unit_ai_auto_order_mode = 6,
        use_ability = 7,
        increase_ability_level = 8,
        toggle_is_ability_auto_cast_enabled = 9,
        toggle_is_jump_with_formation_enabled = 10,
        build_structure = 11,
        stop_build_structure = 12,
        move_build_structure = 13,
        remove_structure = 14,
        upgrade_planet_track = 15,
        stop_upgrade_planet_track = 16,
        move_upgrade_planet_track = 17,
        rename_unit = 18,
        dock = 19,
        launch = 20,
        build_unit = 21,
        stop_build_unit = 22,
        move_build_unit = 23,
        build_exotic = 24,
        stop_build_exotic = 25,
        move_build_exotic = 26,
        start_acquire_research_tier = 27,
        stop_acquire_research_tier = 28,
        start_research = 29,
        stop_research = 30,
        move_research = 31,
        set_player_human_state = 32,
        set_rally_point = 33,
        set_planet_structure_plate_spin = 34,
        stop_planet_structure_plate_spin = 35,
        change_npc_auction_influence_points_bid = 36,
        use_item_ability = 37,
        purchase_unit_item = 38,
        move_unit_item = 39,
        remove_unit_item = 40,
        toggle_is_item_ability_auto_cast_enabled = 41,
        change_carrier_strikecraft_count = 42,
        toggle_scuttle_units = 43,
        establish_home_planet = 44,
        break_alliance = 45,
        toggle_break_npc_alliance = 46,
        update_alliance_offer = 47,
        finalize_alliance_offer = 48,
        sync_error_detected = 49,
        buy_npc_market_asset = 50,
        sell_npc_market_asset = 51,
        sell_npc_market_exotic = 52,
        change_player_bookmark = 53,
        change_player_control_group = 54,
        change_trade_export_points = 55,
        toggle_is_player_automation_feature_enabled = 56,
        set_unit_factory_deliverable_destination = 57,
        change_planet_garrison_behavior = 58,
        create_fleet = 59,
        delete_fleet = 60,
        join_fleet = 61,
        leave_fleet = 62,
        increase_player_phase_resonance_track_level = 63,
        use_npc_reputation_reward = 64,
        reveal_npc = 65,
        increase_npc_reputation_level = 66,
        use_player_unity_ability = 67,
        increase_player_unity_ability_level = 68,
        toggle_do_threat_avoidance_pathing = 69,
        surrender = 70,
        set_player_ai_directive = 71,
        remove_player_ai_directive = 72,
        count = 73,
    };

    // The command's name ("debug_action", "move", ...); the count asserts and
    // gives "???", any larger value gives the empty text.
    std::string_view to_string(command_id id);
} // namespace velk
