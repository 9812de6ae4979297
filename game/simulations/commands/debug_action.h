#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // The developer actions a debug_action command carries.
    enum class debug_action : u32
    {
        give_assets = 0,
        give_exotics = 1,
        give_npc_reputation = 2,
        create_unit = 3,
        create_fleet = 4,
        change_unit_ownership = 5,
        change_unit_stage = 6,
        add_or_remove_phase_lanes = 7,
        reveal_gravity_wells = 8,
        toggle_player_option = 9,
        toggle_player_ai = 10,
        teleport_units = 11,
        level_up_units = 12,
        toggle_enable_unit_ai = 13,
        kill_units = 14,
        damage_units = 15,
        add_health = 16,
        add_shields = 17,
        change_player_victory = 18,
        set_simulation_options = 19,
        start_any_npc_auction = 20,
        start_npc_auction = 21,
        toggle_alliance = 22,
        give_unit_item = 23,
        receive_alliance_offer = 24,
        release_unit = 25,
        start_next_npc_events = 26,
        set_bonus_max_supply = 27,
        count = 28,
    };
} // namespace velk
