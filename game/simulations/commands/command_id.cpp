#include "game/simulations/commands/command_id.h"

#include "engine/utility/enum_name_table.h"

#include <array>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 73> command_id_names = {
            "debug_action",
            "move",
            "rotate",
            "attack",
            "retreat",
            "stop_units",
            "change_unit_ai_auto_order_mode",
            "use_ability",
            "increase_ability_level",
            "toggle_is_ability_auto_cast_enabled",
            "toggle_is_jump_with_formation_enabled",
            "build_structure",
            "stop_build_structure",
            "move_build_structure",
            "remove_structure",
            "upgrade_planet_track",
            "stop_upgrade_planet_track",
            "move_upgrade_planet_track",
            "rename_unit",
            "dock",
            "launch",
            "build_unit",
            "stop_build_unit",
            "move_build_unit",
            "build_exotic",
            "stop_build_exotic",
            "move_build_exotic",
            "start_acquire_research_tier",
            "stop_acquire_research_tier",
            "start_research",
            "stop_research",
            "move_research",
            "set_player_human_state",
            "set_rally_point",
            "set_planet_structure_plate_spin",
            "stop_planet_structure_plate_spin",
            "change_npc_auction_influence_points_bid",
            "use_item_ability",
            "purchase_unit_item",
            "move_unit_item",
            "remove_unit_item",
            "toggle_is_item_ability_auto_cast_enabled",
            "change_carrier_strikecraft_count",
            "toggle_scuttle_units",
            "establish_home_planet",
            "break_alliance",
            "toggle_break_npc_alliance",
            "update_alliance_offer",
            "finalize_alliance_offer",
            "sync_error_detected",
            "buy_npc_market_asset",
            "sell_npc_market_asset",
            "sell_npc_market_exotic",
            "change_player_bookmark",
            "change_player_control_group",
            "change_trade_export_points",
            "toggle_is_player_automation_feature_enabled",
            "set_unit_factory_deliverable_destination",
            "change_planet_garrison_behavior",
            "create_fleet",
            "delete_fleet",
            "join_fleet",
            "leave_fleet",
            "increase_player_phase_resonance_track_level",
            "use_npc_reputation_reward",
            "reveal_npc",
            "increase_npc_reputation_level",
            "use_player_unity_ability",
            "increase_player_unity_ability_level",
            "toggle_do_threat_avoidance_pathing",
            "surrender",
            "set_player_ai_directive",
            "remove_player_ai_directive",
        };
    } // namespace

    std::string_view to_string(command_id id)
    {
        return name_from_table(command_id_names, static_cast<u64>(id));
    }
} // namespace velk
