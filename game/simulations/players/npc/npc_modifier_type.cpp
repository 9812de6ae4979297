#include "game/simulations/players/npc/npc_modifier_type.h"

#include "engine/utility/assert.h"

#include <array>

namespace velk
{
    std::string_view to_string(npc_modifier_type value)
    {
        static constexpr std::array<std::string_view, 8> names = {
            "buy_metal_credits_cost",
            "sell_metal_credits_received",
            "buy_crystal_credits_cost",
            "sell_crystal_credits_received",
            "sell_exotic_credits_received",
            "send_raid_supply",
            "auction_bid_bonus_influence_points",
            "reputation_ability_cooldown_duration",
        };
        const auto index = static_cast<std::size_t>(value);
        if (index >= names.size())
        {
            VELK_ASSERT(false);
            return {};
        }
        return names[index];
    }
} // namespace velk
