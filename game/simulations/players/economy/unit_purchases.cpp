#include "game/simulations/players/economy/unit_purchases.h"

#include "engine/utility/assert.h"
#include "game/simulations/core/stand_in_calls.h"
#include "game/simulations/players/economy/purchase_source.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <fmt/format.h>

namespace velk
{
    namespace
    {
        bool is_unit_purchase_exotic_usable(const held_exotic& held, exotic_type_index type,
                                            const purchase_source& source)
        {
            return held.type == type && (!held.reservation.has_value() || *held.reservation == source);
        }
    } // namespace

    void make_unit_purchase(simulation&, player& buyer, const asset_values& price, bool will_use_market,
                            const purchase_source& source)
    {
        record_stand_in_call(fmt::format("purchase {} {} {} {} {} {}", buyer.get_player_index().raw_value(),
                                         price.credits, price.metal, price.crystal, will_use_market, source.id));
    }

    void give_refund(simulation&, player& receiver, const asset_values& refund)
    {
        record_stand_in_call(fmt::format("refund {} {} {} {}", receiver.get_player_index().raw_value(), refund.credits,
                                         refund.metal, refund.crystal));
    }

    asset_values get_refund_asset_values(const simulation& simulation, const asset_values& price, f32 progress)
    {
        if (progress <= 0.f)
        {
            return price;
        }
        const f32 fraction = std::clamp(simulation.get_uniforms().player.refund_percentage, 0.f, 1.f);
        return asset_values{price.credits * fraction, price.metal * fraction, price.crystal * fraction};
    }

    void release_exotic_reservations(simulation&, player& owner, const purchase_source& source)
    {
        for (held_exotic& held : owner.exotics.held_exotics)
        {
            if (held.reservation.has_value() && *held.reservation == source)
            {
                held.reservation.reset();
            }
        }
        record_stand_in_call(fmt::format("release_exotics {} {}", owner.get_player_index().raw_value(), source.id));
    }

    u64 count_available_exotics(const player& owner, exotic_type_index type, const purchase_source& source)
    {
        return static_cast<u64>(
            std::count_if(owner.exotics.held_exotics.begin(), owner.exotics.held_exotics.end(),
                          [&](const held_exotic& held) { return is_unit_purchase_exotic_usable(held, type, source); }));
    }

    void take_exotics(player& owner, const exotic_type_count_vector& price, const purchase_source& source)
    {
        std::vector<held_exotic>& held = owner.exotics.held_exotics;
        for (const exotic_type_count& each : price)
        {
            u64 left = each.count;
            // The source's own reservations first, then free ones.
            for (const bool reserved_pass : {true, false})
            {
                for (auto it = held.begin(); it != held.end() && left > 0;)
                {
                    if (it->type == each.exotic_type.uniforms_index && it->reservation.has_value() == reserved_pass &&
                        is_unit_purchase_exotic_usable(*it, each.exotic_type.uniforms_index, source))
                    {
                        it = held.erase(it);
                        --left;
                    }
                    else
                    {
                        ++it;
                    }
                }
            }
            VELK_ASSERT(left == 0);
        }
        for (held_exotic& each : held)
        {
            if (each.reservation.has_value() && *each.reservation == source)
            {
                each.reservation.reset();
            }
        }
    }

    void add_owned_exotics(player& owner, exotic_type_index type, u64 count)
    {
        for (u64 i = 0; i < count; ++i)
        {
            owner.exotics.held_exotics.push_back(held_exotic{type, std::nullopt});
        }
    }

} // namespace velk
