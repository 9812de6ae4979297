#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The kinds of NPC-related modifier that research, culture and
    // reputation levels carry.
    enum class npc_modifier_type : u32
    {
        buy_metal_credits_cost = 0,
        sell_metal_credits_received = 1,
        buy_crystal_credits_cost = 2,
        sell_crystal_credits_received = 3,
        sell_exotic_credits_received = 4,
        send_raid_supply = 5,
        auction_bid_bonus_influence_points = 6,
        reputation_ability_cooldown_duration = 7,
        count = 8,
    };

    // The value's name; the count and any other value assert and give the
    // empty text.
    std::string_view to_string(npc_modifier_type value);
} // namespace velk
