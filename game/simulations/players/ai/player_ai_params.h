#pragma once

#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/players/ai/player_ai_dynamic_value.h"

#include <optional>

namespace velk
{
    class serializer;

    // The behaviour a computer player that takes over a seat or plays an NPC
    // starts with.
    inline constexpr u32 player_ai_behavior_defensive = 1;

    // The tuning a computer player plays with. An NPC faction may give its
    // own under "ai_params"; a key it leaves out keeps the default here.
    struct player_ai_params
    {
        std::optional<u64> max_jumps_from_home_planet_for_fleets;
        bool will_fleet_colonize = true;
        bool will_fleet_retreat = true;
        bool will_use_npcs = false;
        bool will_attack_other_ai_before_human_players = false;
        bool will_build_super_weapons = true;
        player_ai_dynamic_value desired_explore_ship_count;
        std::optional<float_range> pick_another_buildable_attack_ship_type_interval_in_minutes;
        std::optional<float_range> enable_build_starbase_delay_in_minutes;
        std::optional<f32> fleet_attack_timeout_duration_in_minutes;
        std::optional<f32> fleet_colonize_timeout_duration_in_minutes;
        std::optional<f32> max_supply_percentage_relative_to_human_players;
        std::optional<u64> max_fleet_capital_ship_count;
        float_range fleet_will_probably_defeat_ratio_range{1.05f, 1.5f};
        f32 steal_ships_from_roam_fleets_to_defend_supply_percentage = 0.f;
        std::optional<float_range> chance_to_ally_with_other_players;
        f32 defense_to_offsense_spend_ratio = 1.f;
    };

    // The keys in field order, each written only when present or when it
    // differs from its default; a missing key keeps the default.
    void serialize(serializer& s, player_ai_params& params);

    // The sum in key order: the jump and capital ship counts as F(count) + 1
    // when present, the five flags as 1 or 0, the dynamic value's checksum,
    // each present range as F(max) + F(min), each present number as F + 1,
    // F(max) + F(min) of the ratio range, F of the two plain numbers.
    u32 make_checksum(const player_ai_params& params);
} // namespace velk
