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

    simulation_query_status can_consume_assets_query::get_status() const
    {
        if (missing.credits > 0.f)
        {
            return simulation_query_status_type::insufficient_credits;
        }
        if (missing.metal > 0.f)
        {
            return simulation_query_status_type::insufficient_metal;
        }
        if (missing.crystal > 0.f)
        {
            return simulation_query_status_type::insufficient_crystal;
        }
        return simulation_query_status_type::ok;
    }

    can_consume_assets_query make_can_consume_assets_query(const player& player, const asset_values& price)
    {
        can_consume_assets_query query;
        query.price = price;
        if (player.options.is_enabled(player_option::infinite_assets))
        {
            return query;
        }
        const asset_values& balance = player.command_state.assets;
        const auto short_by = [](f32 asked, f32 held) {
            return asked > 0.f && asked - held > 0.f ? asked - held : 0.f;
        };
        query.missing = {short_by(price.credits, balance.credits), short_by(price.metal, balance.metal),
                         short_by(price.crystal, balance.crystal)};
        return query;
    }

    simulation_query_status exotic_reservation_query::get_status() const
    {
        return is_missing
                   ? simulation_query_status(simulation_query_status_type::insufficient_exotics, missing_exotic_type)
                   : simulation_query_status(simulation_query_status_type::ok);
    }

    exotic_reservation_query make_exotic_reservation_query(const player& player, const exotic_counts& counts)
    {
        exotic_reservation_query query;
        query.counts = counts;
        if (player.options.is_enabled(player_option::infinite_exotics))
        {
            return query;
        }
        for (const exotic_count& pair : counts)
        {
            if (!pair.type.has_value() || pair.type.value() >= player.command_state.exotic_counts.size())
            {
                query.is_missing = true;
                query.missing_exotic_type = pair.type;
                break;
            }
            const u64 held = player.command_state.exotic_counts[static_cast<std::size_t>(pair.type.value())];
            if (held < pair.count)
            {
                query.is_missing = true;
                query.missing_exotic_type = pair.type;
                query.missing_count += pair.count - held;
            }
        }
        return query;
    }

    void consume_player_exotics(player& player, const exotic_counts& counts)
    {
        if (player.options.is_enabled(player_option::infinite_exotics))
        {
            return;
        }
        for (const exotic_count& pair : counts)
        {
            if (!pair.type.has_value() || pair.type.value() >= player.command_state.exotic_counts.size())
            {
                continue;
            }
            u64& held = player.command_state.exotic_counts[static_cast<std::size_t>(pair.type.value())];
            held -= std::min(held, pair.count);
        }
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
