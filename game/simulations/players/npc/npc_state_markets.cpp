// The metal, crystal and exotic markets an NPC runs: prices, the trades,
// the demand that trades move and exclusive use.

#include "engine/utility/assert.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/npc/npc_state.h"
#include "game/simulations/players/npc/npc_uniforms.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/players/statistics/player_statistic_type.h"
#include "game/simulations/simulation.h"
#include "game/simulations/time/simulation_time.h"
#include "game/uniforms/exotic_uniforms.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        // 1 + s for s >= 0, 1 / (1 - s) below: a negative scalar shrinks a
        // value without reaching 0.
        f32 npc_market_scalar_factor(f32 scalar)
        {
            return scalar >= 0.f ? 1.f + scalar : 1.f / (1.f - scalar);
        }

        npc_modifier_type npc_market_buy_modifier_type(asset_type type)
        {
            return type == asset_type::crystal ? npc_modifier_type::buy_crystal_credits_cost
                                               : npc_modifier_type::buy_metal_credits_cost;
        }

        npc_modifier_type npc_market_sell_modifier_type(asset_type type)
        {
            return type == asset_type::crystal ? npc_modifier_type::sell_crystal_credits_received
                                               : npc_modifier_type::sell_metal_credits_received;
        }

        // The NPC's prices for the asset; none when its definition names no
        // such market (a saved market the data no longer backs).
        const npc_asset_market_definition* npc_market_prices(const player& npc, asset_type type)
        {
            const player_definition* definition = npc.get_definition();
            if (definition == nullptr || definition->npc == nullptr)
            {
                return nullptr;
            }
            const std::optional<npc_asset_market_definition>& market =
                definition->npc->get_asset_market_definition(type);
            return market.has_value() ? &*market : nullptr;
        }

        bool npc_market_has_cease_fire(const player& npc, const player* other)
        {
            return other != nullptr &&
                   npc.alliances.has_alliance(player_alliance_type::cease_fire, other->get_player_index());
        }

        // Absent while nobody holds exclusive use; else whether the player
        // is a holder or allied by synergy to one.
        std::optional<bool> npc_market_exclusive_use(const npc_asset_market_state& market, const player& user)
        {
            if (market.exclusive_players.empty())
            {
                return std::nullopt;
            }
            return std::any_of(
                market.exclusive_players.begin(), market.exclusive_players.end(), [&user](const player* holder) {
                    return holder == &user ||
                           holder->alliances.has_alliance(player_alliance_type::synergy, user.get_player_index());
                });
        }

        asset_values npc_market_asset_amount(asset_type type, f32 amount)
        {
            return type == asset_type::crystal ? asset_values{0.f, 0.f, amount} : asset_values{0.f, amount, 0.f};
        }

        // The status every market query starts with; none when those checks
        // pass.
        std::optional<simulation_query_status> npc_market_common_status(bool has_market, bool is_npc_dead,
                                                                        bool has_revealed_npc, bool has_alliance)
        {
            if (!has_market)
            {
                return simulation_query_status(simulation_query_status_type::npc_market_does_not_exist);
            }
            if (is_npc_dead)
            {
                return simulation_query_status(simulation_query_status_type::npc_market_is_dead);
            }
            if (!has_revealed_npc)
            {
                return simulation_query_status(simulation_query_status_type::npc_market_is_not_discovered);
            }
            if (!has_alliance)
            {
                return simulation_query_status(simulation_query_status_type::npc_market_requires_alliance);
            }
            return std::nullopt;
        }

        template <typename Query> simulation_query_status npc_market_asset_query_status(const Query& query)
        {
            if (const std::optional<simulation_query_status> status = npc_market_common_status(
                    query.has_market, query.is_npc_dead, query.has_revealed_npc, query.has_alliance))
            {
                return *status;
            }
            if (query.exclusive_use.has_value() && !*query.exclusive_use)
            {
                return simulation_query_status_type::npc_market_does_not_match_exclusive_player;
            }
            return query.assets_check.get_status();
        }

        // The checks every asset market query records before its price.
        template <typename Query>
        void npc_market_fill_asset_query(Query& query, const npc_state& state, const player& npc, const player* user,
                                         asset_type type, f32 amount)
        {
            query.asset_type = type;
            query.amount = amount;
            query.has_market = state.find_asset_market_state(type) != nullptr;
            query.is_npc_dead = state.is_dead;
            query.has_revealed_npc = state.has_home_gravity_well_been_detected_by_player(user);
            query.has_alliance = npc_market_has_cease_fire(npc, user);
        }

        // The traded balance stays finite, so that it can be saved.
        void npc_market_add_to_delta(npc_asset_market_state& market, f32 amount)
        {
            constexpr f32 largest = std::numeric_limits<f32>::max();
            market.accumulated_delta = std::clamp(market.accumulated_delta + amount, -largest, largest);
        }

        u32 npc_market_ticks_for_seconds(f32 seconds)
        {
            // The exclusive use lasts whole ticks; a duration too long for the
            // clock stops at its last tick.
            const f64 ticks = static_cast<f64>(std::ceil(seconds * 99.99999f));
            constexpr f64 max_ticks = static_cast<f64>(std::numeric_limits<u32>::max() - 1);
            return ticks >= 0.0 ? static_cast<u32>(std::min(ticks, max_ticks)) : 0u;
        }
    } // namespace

    simulation_query_status npc_market_asset_buy_query::get_status() const
    {
        return npc_market_asset_query_status(*this);
    }

    simulation_query_status npc_market_asset_sell_query::get_status() const
    {
        return npc_market_asset_query_status(*this);
    }

    simulation_query_status npc_market_exotic_sell_query::get_status() const
    {
        if (!has_exotic_market)
        {
            return simulation_query_status_type::npc_market_does_not_exist;
        }
        if (!npc_wants_exotic)
        {
            return simulation_query_status_type::npc_market_does_not_want_exotic;
        }
        if (const std::optional<simulation_query_status> status =
                npc_market_common_status(true, is_npc_dead, has_revealed_npc, has_alliance))
        {
            return *status;
        }
        return exotics_check.get_status();
    }

    std::optional<npc_asset_market_state>& npc_state::get_asset_market_state(asset_type type)
    {
        VELK_ASSERT(type == asset_type::metal || type == asset_type::crystal);
        return type == asset_type::crystal ? crystal_market_state : metal_market_state;
    }

    const std::optional<npc_asset_market_state>& npc_state::get_asset_market_state(asset_type type) const
    {
        return const_cast<npc_state*>(this)->get_asset_market_state(type);
    }

    npc_asset_market_state* npc_state::find_asset_market_state(asset_type type)
    {
        if (type != asset_type::metal && type != asset_type::crystal)
        {
            VELK_ASSERT(false);
            return nullptr;
        }
        std::optional<npc_asset_market_state>& market = get_asset_market_state(type);
        return market.has_value() ? &*market : nullptr;
    }

    const npc_asset_market_state* npc_state::find_asset_market_state(asset_type type) const
    {
        return const_cast<npc_state*>(this)->find_asset_market_state(type);
    }

    npc_market_demand_level npc_state::get_asset_market_demand_level_definition(const simulation& simulation,
                                                                                asset_type type) const
    {
        const npc_asset_market_state* market = find_asset_market_state(type);
        VELK_ASSERT(market != nullptr);
        const std::vector<npc_market_demand_level>& levels =
            simulation.get_uniforms().player.npc.asset_market.demand_levels;
        if (market != nullptr && market->demand_level >= 0 && static_cast<u64>(market->demand_level) < levels.size())
        {
            return levels[static_cast<std::size_t>(market->demand_level)];
        }
        return {};
    }

    f32 npc_state::get_npc_market_sell_credits(const player& npc, const player& seller, asset_type type, f32 amount,
                                               const simulation& simulation) const
    {
        const npc_asset_market_definition* prices = npc_market_prices(npc, type);
        const f32 sell_price = prices != nullptr ? prices->sell_price : 0.f;
        const f32 buy_price = prices != nullptr ? prices->buy_price : 0.f;
        const f32 base = std::max(0.f, amount * sell_price);
        const f32 cap = amount * buy_price;
        const f32 demand = get_asset_market_demand_level_definition(simulation, type).sell_credits_received_scalar;
        const modifier_values modifier =
            seller.modifiers.get_npc_modifier_values(npc_market_sell_modifier_type(type), npc);
        const f32 credits = std::min(
            cap, std::max(0.f, (base + modifier.additive) * npc_market_scalar_factor(modifier.scalar + demand)));
        // A sale past the largest float pays the largest float.
        return std::min(credits, std::numeric_limits<f32>::max());
    }

    npc_market_asset_buy_query npc_state::make_can_buy_npc_market_asset_query(const simulation& simulation,
                                                                              const player& npc, const player* buyer,
                                                                              asset_type type, f32 amount) const
    {
        npc_market_asset_buy_query query;
        npc_market_fill_asset_query(query, *this, npc, buyer, type, amount);
        if (!query.has_market || buyer == nullptr)
        {
            return query;
        }
        const npc_asset_market_definition* prices = npc_market_prices(npc, type);
        const f32 base = std::max(0.f, amount * (prices != nullptr ? prices->buy_price : 0.f));
        const f32 demand = get_asset_market_demand_level_definition(simulation, type).buy_credits_cost_scalar;
        const modifier_values modifier =
            buyer->modifiers.get_npc_modifier_values(npc_market_buy_modifier_type(type), npc);
        // Every unit costs at least one credit.
        const f32 cost = std::max(
            std::max(0.f, (base + modifier.additive) * npc_market_scalar_factor(modifier.scalar + demand)), amount);
        query.assets_check = make_can_consume_assets_query(*buyer, {cost, 0.f, 0.f});
        if (!std::isfinite(cost))
        {
            // No balance covers a price past the largest float, not even an
            // infinite one: the trade would leave totals that no saved game
            // can hold.
            query.assets_check.missing.credits = cost;
        }
        query.exclusive_use = npc_market_exclusive_use(*find_asset_market_state(type), *buyer);
        return query;
    }

    npc_market_asset_sell_query npc_state::make_can_sell_npc_market_asset_query(const simulation& simulation,
                                                                                const player& npc, const player* seller,
                                                                                asset_type type, f32 amount) const
    {
        npc_market_asset_sell_query query;
        npc_market_fill_asset_query(query, *this, npc, seller, type, amount);
        if (!query.has_market || seller == nullptr)
        {
            return query;
        }
        query.assets_check = make_can_consume_assets_query(*seller, npc_market_asset_amount(type, amount));
        query.credits_received = get_npc_market_sell_credits(npc, *seller, type, amount, simulation);
        query.exclusive_use = npc_market_exclusive_use(*find_asset_market_state(type), *seller);
        return query;
    }

    npc_market_exotic_sell_query npc_state::make_can_sell_npc_market_exotic_query(const simulation& simulation,
                                                                                  const player& npc,
                                                                                  const player* seller,
                                                                                  exotic_type_index exotic_type) const
    {
        npc_market_exotic_sell_query query;
        query.has_exotic_market = exotic_market_state.has_value();
        query.is_npc_dead = is_dead;
        query.has_revealed_npc = has_home_gravity_well_been_detected_by_player(seller);
        query.has_alliance = npc_market_has_cease_fire(npc, seller);

        const player_definition* definition = npc.get_definition();
        const std::vector<exotic_type_data>& kinds = simulation.get_uniforms().exotic.type_datas;
        f32 price = 0.f;
        if (definition != nullptr && definition->npc != nullptr && definition->npc->exotic_market.has_value() &&
            exotic_type.has_value() && exotic_type.value() < kinds.size())
        {
            const auto& wanted = definition->npc->exotic_market->exotic_types;
            const auto found = wanted.find(kinds[static_cast<std::size_t>(exotic_type.value())].name.get_text());
            if (found != wanted.end())
            {
                query.npc_wants_exotic = true;
                price = found->second.sell_credits_amount;
            }
        }
        query.credits_offered = price;
        if (seller != nullptr)
        {
            exotic_counts one;
            one.push_back({exotic_type, 1});
            query.exotics_check = make_exotic_reservation_query(*seller, one);
            const modifier_values modifier =
                seller->modifiers.get_npc_modifier_values(npc_modifier_type::sell_exotic_credits_received, npc);
            query.credits_offered =
                std::max(0.f, (price + modifier.additive) * npc_market_scalar_factor(modifier.scalar));
        }
        return query;
    }

    npc_market_asset_buy_query npc_state::try_buy_npc_market_asset(simulation& simulation, const player& npc,
                                                                   player& buyer, asset_type type, f32 amount)
    {
        const npc_market_asset_buy_query query =
            make_can_buy_npc_market_asset_query(simulation, npc, &buyer, type, amount);
        if (!query.get_status().is_ok())
        {
            return query;
        }
        if (!buyer.options.is_enabled(player_option::infinite_assets))
        {
            consume_player_assets(buyer, query.assets_check.price);
        }
        give_player_assets(buyer, npc_market_asset_amount(type, amount));
        buyer.statistics.add(player_statistic_type::credits_spent_on_npc_market, query.assets_check.price.credits);
        buyer.statistics.add(type == asset_type::crystal ? player_statistic_type::crystal_bought_from_npc_market
                                                         : player_statistic_type::metal_bought_from_npc_market,
                             amount);
        npc_market_add_to_delta(*find_asset_market_state(type), amount);
        return query;
    }

    npc_market_asset_sell_query npc_state::try_sell_npc_market_asset(simulation& simulation, const player& npc,
                                                                     player& seller, asset_type type, f32 amount)
    {
        const npc_market_asset_sell_query query =
            make_can_sell_npc_market_asset_query(simulation, npc, &seller, type, amount);
        if (!query.get_status().is_ok())
        {
            return query;
        }
        if (!seller.options.is_enabled(player_option::infinite_assets))
        {
            consume_player_assets(seller, query.assets_check.price);
        }
        give_player_assets(seller, {query.credits_received, 0.f, 0.f});
        seller.statistics.add(player_statistic_type::credits_received_from_npc_market, query.credits_received);
        seller.statistics.add(type == asset_type::crystal ? player_statistic_type::crystal_sold_on_npc_market
                                                          : player_statistic_type::metal_sold_on_npc_market,
                              amount);
        npc_market_add_to_delta(*find_asset_market_state(type), -amount);
        return query;
    }

    bool npc_state::try_start_asset_market_exclusive_use(simulation& simulation, player& npc,
                                                         const std::vector<player*>& players,
                                                         const npc_reward_definition& reward)
    {
        if (!reward.exclusive_market.has_value())
        {
            return false;
        }
        const asset_type type = reward.exclusive_market->asset_type;
        npc_asset_market_state* market =
            type == asset_type::metal || type == asset_type::crystal ? find_asset_market_state(type) : nullptr;
        if (market == nullptr || !market->exclusive_players.empty())
        {
            return false;
        }
        const simulation_tick now = simulation.get_current_tick();
        const u32 start = now.has_value() ? now.value() : 0u;
        const u32 length = npc_market_ticks_for_seconds(reward.exclusive_market->duration);
        market->exclusivity_expiry_tick =
            simulation_tick(start + std::min(length, std::numeric_limits<u32>::max() - 1 - start));
        market->exclusive_players = players;
        market->exclusive_reward_def.set_id(reward.get_id());
        for (player* holder : market->exclusive_players)
        {
            holder->modifiers.update(simulation);
        }
        simulation.get_event_listener().handle_npc_asset_market_exclusive_use_changed(npc, type, true);
        return true;
    }

    void npc_state::update_asset_market(simulation& simulation, player& npc, asset_type type)
    {
        npc_asset_market_state* market = find_asset_market_state(type);
        if (market == nullptr)
        {
            return;
        }
        const npc_asset_market_uniforms& uniforms = simulation.get_uniforms().player.npc.asset_market;
        const simulation_tick now = simulation.get_current_tick();
        if (market->last_demand_level_change_tick.has_value() && now.has_value() &&
            now.value() >= market->last_demand_level_change_tick.value() &&
            get_seconds_between_ticks(market->last_demand_level_change_tick, now) <
                uniforms.demand_level_change_cooldown_duration)
        {
            market->accumulated_delta = 0.f;
        }

        if (!uniforms.demand_levels.empty())
        {
            const i32 npc_level = get_npc_level(simulation);
            const f32 threshold = static_cast<f32>(simulation.get_players().get_playable_players().size()) *
                                  uniforms.demand_level_change_thresholds[static_cast<std::size_t>(npc_level)];
            if (std::fabs(market->accumulated_delta) > threshold)
            {
                const i32 last_level = static_cast<i32>(uniforms.demand_levels.size()) - 1;
                const i32 old_level = market->demand_level;
                i32 new_level = old_level;
                if (market->accumulated_delta >= 0.f && old_level < last_level)
                {
                    new_level = old_level + 1;
                }
                else if (market->accumulated_delta < 0.f && old_level >= 1)
                {
                    new_level = old_level - 1;
                }
                if (new_level != old_level)
                {
                    market->demand_level = new_level;
                    market->accumulated_delta = 0.f;
                    market->last_demand_level_change_tick = now;
                    simulation.get_event_listener().handle_npc_asset_market_demand_changed(npc, type, old_level,
                                                                                           new_level);
                }
            }
        }

        if (!market->exclusive_players.empty() && market->exclusivity_expiry_tick.has_value() && now.has_value() &&
            now.value() >= market->exclusivity_expiry_tick.value())
        {
            const std::vector<player*> former = std::move(market->exclusive_players);
            market->exclusive_players.clear();
            market->exclusive_reward_def = {};
            for (player* holder : former)
            {
                holder->modifiers.update(simulation);
            }
            simulation.get_event_listener().handle_npc_asset_market_exclusive_use_changed(npc, type, false);
        }
    }

    bool npc_state::is_npc_modifier_type_relevant(npc_modifier_type type) const
    {
        switch (type)
        {
        case npc_modifier_type::buy_metal_credits_cost:
        case npc_modifier_type::sell_metal_credits_received:
            return metal_market_state.has_value();
        case npc_modifier_type::buy_crystal_credits_cost:
        case npc_modifier_type::sell_crystal_credits_received:
            return crystal_market_state.has_value();
        case npc_modifier_type::sell_exotic_credits_received:
            return exotic_market_state.has_value();
        default:
            return true;
        }
    }
} // namespace velk
