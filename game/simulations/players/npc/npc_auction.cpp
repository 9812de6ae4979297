#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/npc_rewards/npc_reward_definition.h"
#include "game/simulations/players/economy/can_reveal_npc_query.h"
#include "game/simulations/players/npc/npc_auction_state.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/npc/npc_state.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/time/simulation_time.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace velk
{
    namespace
    {
        std::string npc_auction_player_names(const simulation& simulation, const std::vector<player_index>& indices)
        {
            std::string names;
            for (const player_index index : indices)
            {
                if (const player* each = simulation.get_players().get_player(index))
                {
                    if (!names.empty())
                    {
                        names += ", ";
                    }
                    names += each->to_string();
                }
            }
            return names;
        }

        // The player's index in the ten bid slots; none for NPCs.
        std::optional<std::size_t> npc_auction_bid_slot(const player& bidder)
        {
            const player_index index = bidder.get_player_index();
            if (!index.has_value() || index.value() >= npc_auction_state::bid_state_count)
            {
                return std::nullopt;
            }
            return static_cast<std::size_t>(index.value());
        }
    } // namespace

    void serialize(serializer& s, npc_auction_player_bid_state& state)
    {
        serialize_i32_with_default(s, "influence_points", state.influence_points, 0);
        serialize_with_default(s, "bid_increase_tick", state.bid_increase_tick, simulation_tick());
    }

    void serialize(serializer& s, npc_auction_state& state)
    {
        serialize(s, "auction_definition_index", state.auction_definition_index);
        serialize_i32_with_default(s, "reward_level", state.reward_level, npc_auction_state::no_reward_level);
        serialize_with_default(s, "start_tick", state.start_tick, simulation_tick());
        serialize(s, "duration", state.duration);
        if (s.is_reading() && !std::isfinite(state.duration))
        {
            s.get_reader().add_error("duration: must be finite");
            state.duration = 0.f;
        }
        serialize(s, "player_bid_states", state.player_bid_states);
    }

    u32 make_checksum(const npc_auction_state& state)
    {
        u32 checksum = fletcher32_of(state.auction_definition_index) + static_cast<u32>(state.reward_level) +
                       state.start_tick.raw_value() + fletcher32_of(state.duration);
        u32 position = 1;
        for (const npc_auction_player_bid_state& bid : state.player_bid_states)
        {
            checksum +=
                checksum_term(static_cast<u32>(bid.influence_points) + bid.bid_increase_tick.raw_value()) * position;
            ++position;
        }
        return checksum;
    }

    i32 npc_auction_state::get_effective_bid(const simulation& simulation, const player& npc, player_index index) const
    {
        const player* const bidder =
            index.has_value() && index.value() < bid_state_count ? simulation.get_players().get_player(index) : nullptr;
        if (bidder == nullptr)
        {
            return 0;
        }
        const modifier_values bonus =
            bidder->modifiers.get_npc_modifier_values(npc_modifier_type::auction_bid_bonus_influence_points, npc);
        const f32 bid =
            bonus.apply(static_cast<f32>(player_bid_states[static_cast<std::size_t>(index.value())].influence_points));
        const f32 floored = std::floor(std::max(bid, 0.f));
        // A NaN bonus counts as no bid; a huge one stays within 32 bits.
        if (!(floored >= 0.f))
        {
            return 0;
        }
        return floored >= 2147483647.f ? std::numeric_limits<i32>::max() : static_cast<i32>(floored);
    }

    f32 npc_auction_state::get_progress(const simulation& simulation) const
    {
        if (!(duration > 0.f))
        {
            return 1.f;
        }
        const simulation_tick now = simulation.get_current_tick();
        if (!start_tick.has_value() || !now.has_value() || now.value() < start_tick.value())
        {
            return 0.f;
        }
        return std::clamp(get_seconds_between_ticks(start_tick, now) / duration, 0.f, 1.f);
    }

    std::vector<player_index> npc_auction_state::get_winning_player_indices(const simulation& simulation,
                                                                            const player& npc) const
    {
        const std::vector<player*>& playable = simulation.get_players().get_playable_players();
        std::vector<player_index> winners;
        for (const player* each : playable)
        {
            if (each->options.is_enabled(player_option::instant_win_auctions))
            {
                winners.push_back(each->get_player_index());
            }
        }
        if (!winners.empty())
        {
            return winners;
        }
        i32 highest = 0;
        for (const player* each : playable)
        {
            const i32 bid = get_effective_bid(simulation, npc, each->get_player_index());
            if (bid <= 0 || bid < highest)
            {
                continue;
            }
            if (bid > highest)
            {
                highest = bid;
                winners.clear();
            }
            winners.push_back(each->get_player_index());
        }
        return winners;
    }

    std::vector<player_index> npc_auction_state::get_penalized_player_indices(const simulation& simulation,
                                                                              const player& npc) const
    {
        const std::vector<player_index> winners = get_winning_player_indices(simulation, npc);
        std::vector<player_index> penalized;
        for (const player* each : simulation.get_players().get_playable_players())
        {
            if (!each->has_lost() &&
                std::find(winners.begin(), winners.end(), each->get_player_index()) == winners.end())
            {
                penalized.push_back(each->get_player_index());
            }
        }
        return penalized;
    }

    simulation_query_status_type npc_auction_bid_query::get_status() const
    {
        if (!auction_exists)
        {
            return simulation_query_status_type::npc_auction_does_not_exist;
        }
        if ((change >= 1 && available_influence_points < 1) || (change < 0 && current_bid < 1))
        {
            return simulation_query_status_type::insufficient_influence_points;
        }
        return simulation_query_status_type::ok;
    }

    npc_auction_candidates npc_state::make_auction_candidates(const simulation& simulation, const player& npc,
                                                              bool require_reward_at_level) const
    {
        npc_auction_candidates candidates;
        if (initial_home_planet == nullptr)
        {
            VELK_LOG("WARNING: npc {} has no home planet so auctions will be ignored.", npc.to_string());
            return candidates;
        }
        const npc_definition* const definition = npc.get_definition()->npc.get();
        const i32 level = get_npc_level(simulation);
        if (definition != nullptr)
        {
            for (const npc_auction_definition& auction : definition->auctions)
            {
                if (auction.constraint.has_value() && !(*auction.constraint == npc_auction_constraint::is_metal_market
                                                            ? metal_market_state.has_value()
                                                            : crystal_market_state.has_value()))
                {
                    continue;
                }
                if (require_reward_at_level && auction.get_reward_at_level(level) == nullptr)
                {
                    continue;
                }
                candidates.auctions.push_back(&auction);
                candidates.total_weight += auction.weight;
            }
        }
        if (candidates.auctions.empty())
        {
            VELK_LOG("WARNING: npc {} has no auctions that passed filter so will be ignored.", npc.to_string());
        }
        return candidates;
    }

    bool npc_state::can_start_new_auction(const simulation& simulation, const player& npc,
                                          std::optional<u64> required_detection_player_count) const
    {
        if (auction_state.has_value())
        {
            return false;
        }
        const unit* const home = npc.home_planet.get_home_planet();
        if (home == nullptr || (!home->is_gravity_well() && home->get_current_gravity_well() == nullptr))
        {
            return false;
        }
        if (make_auction_candidates(simulation, npc, true).auctions.empty())
        {
            return false;
        }
        if (!required_detection_player_count.has_value())
        {
            return true;
        }
        u64 detecting = 0;
        for (const player* each : simulation.get_players().get_playable_players())
        {
            if (has_home_gravity_well_been_detected_by_player(each))
            {
                ++detecting;
            }
        }
        return detecting >= *required_detection_player_count;
    }

    bool npc_state::start_new_auction(simulation& simulation, player& npc, u64 auction_index,
                                      std::optional<u64> required_detection_player_count)
    {
        VELK_ASSERT(can_start_new_auction(simulation, npc, required_detection_player_count));
        const npc_auction_definition* const definition = npc.get_npc_auction_definition(auction_index);
        VELK_ASSERT(definition != nullptr);
        if (definition == nullptr)
        {
            return false;
        }
        i32 level = get_npc_level(simulation);
        const auto has_reward_id = [definition](i32 each) {
            return !definition->rewards[static_cast<std::size_t>(each)].get_id().get_text().empty();
        };
        if (!has_reward_id(level))
        {
            VELK_LOG("WARNINGS : auction has no reward at this level, picking fallback level... : player={} , "
                     "auction_index={} , level={}",
                     npc.to_string(), auction_index, level);
            for (i32 each = 0; each < static_cast<i32>(max_npc_level_count); ++each)
            {
                if (has_reward_id(each))
                {
                    level = each;
                    break;
                }
            }
        }
        if (definition->get_reward_at_level(level) == nullptr)
        {
            VELK_ALERT("auction has invalid reward at this level : player={} , auction_index={} , level={}",
                       npc.to_string(), auction_index, level);
            return false;
        }
        VELK_LOG("start_new_auction : player={} , auction_index={} , level={}", npc.to_string(), auction_index, level);
        bool is_instant = false;
        for (const player* each : simulation.get_players().get_playable_players())
        {
            is_instant = is_instant || each->options.is_enabled(player_option::instant_win_auctions);
        }
        npc_auction_state& state = auction_state.emplace();
        state.auction_definition_index = auction_index;
        state.reward_level = level;
        state.start_tick = simulation.get_current_tick();
        state.duration = is_instant ? 0.f : definition->bid_duration;
        simulation.get_event_listener().handle_npc_auction_started(npc, state);
        return true;
    }

    bool npc_state::update_auction(simulation& simulation, player& npc)
    {
        if (!auction_state.has_value())
        {
            return true;
        }
        if (auction_state->get_progress(simulation) < 1.f)
        {
            return false;
        }
        const npc_auction_state ended = *auction_state;
        const std::vector<player_index> winners = ended.get_winning_player_indices(simulation, npc);
        const npc_auction_definition* const definition = npc.get_npc_auction_definition(ended.auction_definition_index);
        VELK_LOG("{} auction has expired. winning players = {}", npc.to_string(),
                 npc_auction_player_names(simulation, winners));
        if (!winners.empty() && definition != nullptr)
        {
            const npc_reward_definition* const reward = definition->get_reward_at_level(ended.reward_level);
            VELK_ASSERT(reward != nullptr);
            std::vector<player*> winning_players;
            for (const player_index index : winners)
            {
                winning_players.push_back(simulation.get_players().get_player(index));
            }
            if (reward != nullptr)
            {
                apply_npc_reward(*reward, simulation, npc, winning_players);
            }
        }
        for (const player_index index : winners)
        {
            player* const winner = simulation.get_players().get_player(index);
            winner->statistics.add(player_statistic_type::auctions_won, 1.f);
            std::erase_if(auction_history, [&ended](const npc_auction_state& each) {
                return each.auction_definition_index == ended.auction_definition_index;
            });
            auction_history.push_back(ended);
        }
        if (simulation.get_options().get(simulation_bool_option::auction_penalties_enabled) && definition != nullptr &&
            definition->penalty.has_value())
        {
            for (const player_index index : ended.get_penalized_player_indices(simulation, npc))
            {
                player* const penalized = simulation.get_players().get_player(index);
                VELK_ASSERT(penalized != nullptr);
                VELK_LOG("{} auction has expired. penalized player = {}", npc.to_string(), penalized->to_string());
                apply_auction_penalty(simulation, npc, *definition->penalty, ended.reward_level, *penalized);
            }
        }
        simulation.get_event_listener().handle_npc_auction_ended(npc, ended, winners);
        auction_state.reset();
        return true;
    }

    npc_auction_bid_query npc_state::make_can_change_auction_bid_query(const player& bidder, i32 change) const
    {
        npc_auction_bid_query query;
        const std::optional<std::size_t> slot = npc_auction_bid_slot(bidder);
        VELK_ASSERT(slot.has_value());
        query.auction_exists = auction_state.has_value() && slot.has_value();
        query.change = change;
        query.available_influence_points = bidder.options.is_enabled(player_option::infinite_influence_points)
                                               ? static_cast<i64>(change)
                                               : static_cast<i64>(bidder.influence.current_influence_points);
        query.current_bid = query.auction_exists ? auction_state->player_bid_states[*slot].influence_points : 0;
        return query;
    }

    npc_auction_bid_query npc_state::try_change_auction_bid(simulation& simulation, player& bidder, i32 change)
    {
        const npc_auction_bid_query query = make_can_change_auction_bid_query(bidder, change);
        if (query.get_status() != simulation_query_status_type::ok)
        {
            return query;
        }
        npc_auction_player_bid_state& bid = auction_state->player_bid_states[*npc_auction_bid_slot(bidder)];
        // In 64 bits: the change may be -2^31.
        const i64 wide_change = change;
        if (wide_change <= 0)
        {
            const i64 amount = std::min(-wide_change, static_cast<i64>(bid.influence_points));
            const i64 refunded = std::min(static_cast<i64>(bidder.influence.max_influence_points),
                                          static_cast<i64>(bidder.influence.current_influence_points) + amount);
            bidder.influence.current_influence_points = static_cast<u32>(std::max<i64>(refunded, 0));
            bid.influence_points -= static_cast<i32>(amount);
            return query;
        }
        const i64 amount = std::min(wide_change, query.available_influence_points);
        can_consume_influence_points_query can_consume;
        can_consume.has_player_lost = bidder.has_lost();
        can_consume.available_points =
            static_cast<u32>(std::clamp<i64>(query.available_influence_points, 0, 4294967295));
        can_consume.points_to_consume = static_cast<u32>(amount);
        if (!can_consume.is_ok())
        {
            return query;
        }
        bidder.influence.try_consume_influence_points(can_consume);
        bid.influence_points = static_cast<i32>(
            std::min<i64>(static_cast<i64>(bid.influence_points) + amount, std::numeric_limits<i32>::max()));
        bid.bid_increase_tick = simulation.get_current_tick();
        return query;
    }
} // namespace velk
