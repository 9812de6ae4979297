#include "game/simulations/players/economy/player_asset_balance.h"

#include "game/simulations/players/player.h"
#include "game/uniforms/player_uniforms.h"

#include <algorithm>
#include <limits>

namespace velk
{
    namespace
    {
        f32 add_player_asset_amount(f32 balance, f32 amount)
        {
            if (!(amount > 0.f))
            {
                return balance;
            }
            const f32 sum = balance + amount;
            return sum <= std::numeric_limits<f32>::max() ? sum : std::numeric_limits<f32>::max();
        }

        f32 take_player_asset_amount(f32 balance, f32 amount)
        {
            return amount > 0.f ? balance - amount : balance;
        }
    } // namespace

    asset_values get_refund_asset_values(const player_uniforms& uniforms, const asset_values& price, bool full)
    {
        if (full)
        {
            return price;
        }
        const f32 fraction = std::clamp(uniforms.refund_percentage, 0.f, 1.f);
        return {price.credits * fraction, price.metal * fraction, price.crystal * fraction};
    }

    void give_player_assets(player& player, const asset_values& amounts)
    {
        asset_values& balance = player.command_state.assets;
        balance.credits = add_player_asset_amount(balance.credits, amounts.credits);
        balance.metal = add_player_asset_amount(balance.metal, amounts.metal);
        balance.crystal = add_player_asset_amount(balance.crystal, amounts.crystal);
    }

    simulation_query_status get_consume_player_assets_status(const player& player, const asset_values& amounts)
    {
        const asset_values& balance = player.command_state.assets;
        if (amounts.credits > balance.credits)
        {
            return simulation_query_status_type::insufficient_credits;
        }
        if (amounts.metal > balance.metal)
        {
            return simulation_query_status_type::insufficient_metal;
        }
        if (amounts.crystal > balance.crystal)
        {
            return simulation_query_status_type::insufficient_crystal;
        }
        return simulation_query_status_type::ok;
    }

    void consume_player_assets(player& player, const asset_values& amounts)
    {
        asset_values& balance = player.command_state.assets;
        balance.credits = take_player_asset_amount(balance.credits, amounts.credits);
        balance.metal = take_player_asset_amount(balance.metal, amounts.metal);
        balance.crystal = take_player_asset_amount(balance.crystal, amounts.crystal);
    }

    void give_player_exotics(player& player, const exotic_counts& counts)
    {
        for (const exotic_count& pair : counts)
        {
            if (!pair.type.has_value() || pair.type.value() >= player.command_state.exotic_counts.size())
            {
                continue;
            }
            u64& held = player.command_state.exotic_counts[static_cast<std::size_t>(pair.type.value())];
            held = held > std::numeric_limits<u64>::max() - pair.count ? std::numeric_limits<u64>::max()
                                                                       : held + pair.count;
        }
    }
} // namespace velk
