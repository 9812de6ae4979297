#include "game/simulations/players/player_alliance_offer_manager.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/time/simulation_time.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velk
{
    namespace
    {
        // A computer player's view of an accepted offer joins its record of
        // trades with the other side.
        void offer_add_trade_value(const simulation& simulation, player& trader, player_index other_index,
                                   const player_alliance_offer& accepted)
        {
            if (other_index.has_value() && other_index.value() < trader.ai.accumulated_trade_values.size())
            {
                trader.ai.accumulated_trade_values[other_index.value()] +=
                    player_ai::get_offer_trade_value(simulation, trader.get_player_index(), accepted);
            }
        }

        constexpr std::size_t offer_asset_count = 3;
        // The exotic kinds a player's held counts cover.
        constexpr std::size_t offer_exotic_kind_count = 10;

        f32& offer_asset(asset_values& values, std::size_t index)
        {
            return index == 0 ? values.credits : (index == 1 ? values.metal : values.crystal);
        }

        f32 offer_asset(const asset_values& values, std::size_t index)
        {
            return index == 0 ? values.credits : (index == 1 ? values.metal : values.crystal);
        }

        u64 offer_exotic_count_of(const exotic_counts& counts, exotic_type_index type)
        {
            u64 sum = 0;
            for (const exotic_count& pair : counts)
            {
                if (pair.type == type)
                {
                    sum += pair.count;
                }
            }
            return sum;
        }

        void offer_add_exotic(exotic_counts& counts, exotic_type_index type, u64 count)
        {
            for (exotic_count& pair : counts)
            {
                if (pair.type == type)
                {
                    pair.count += count;
                    return;
                }
            }
            if (counts.size() < counts.capacity())
            {
                counts.push_back({type, count});
            }
        }

        // The count the player holds of the kind; none for a kind outside
        // the held counts (data read from a saved game).
        u64* offer_held_exotic(player& owner, exotic_type_index type)
        {
            const auto index = static_cast<std::size_t>(type.raw_value());
            return index < owner.command_state.exotic_counts.size() ? &owner.command_state.exotic_counts[index]
                                                                    : nullptr;
        }

        bool offer_party_is_well_formed(const player_alliance_offer_party& party)
        {
            for (std::size_t i = 0; i < offer_asset_count; ++i)
            {
                const f32 amount = offer_asset(party.assets, i);
                if (!std::isfinite(amount) || amount < 0.f)
                {
                    return false;
                }
            }
            for (std::size_t i = 0; i < party.exotics.size(); ++i)
            {
                const exotic_count& pair = party.exotics[i];
                if (!pair.type.has_value() || pair.type.raw_value() >= offer_exotic_kind_count)
                {
                    return false;
                }
                for (std::size_t j = 0; j < i; ++j)
                {
                    if (party.exotics[j].type == pair.type)
                    {
                        return false;
                    }
                }
            }
            return true;
        }

        bool offer_is_well_formed(const player_alliance_offer& offer)
        {
            if (offer.alliance_lock_duration_in_minutes.has_value() &&
                !(std::isfinite(*offer.alliance_lock_duration_in_minutes) &&
                  *offer.alliance_lock_duration_in_minutes >= 0.f))
            {
                return false;
            }
            return offer_party_is_well_formed(offer.player_a) && offer_party_is_well_formed(offer.player_b);
        }

        bool offer_index_is_playable(player_index index)
        {
            return index.has_value() && index.value() < playable_player_count;
        }

        // What is offered, the part of a record a finalize must match.
        bool offer_terms_equal(const player_alliance_offer& a, const player_alliance_offer& b)
        {
            return a.player_a == b.player_a && a.player_b == b.player_b && a.alliances == b.alliances &&
                   a.alliance_lock_duration_in_minutes == b.alliance_lock_duration_in_minutes;
        }

        void offer_clear(player_alliance_offer& offer)
        {
            offer.exists = false;
            offer.last_update_time = {};
            offer.last_envoy_player_index = {};
            for (player_alliance_offer_party* party : {&offer.player_a, &offer.player_b})
            {
                party->assets = {};
                party->exotics.clear();
                party->planets.clear();
            }
            offer.alliances = {false, false, false};
            offer.alliance_lock_duration_in_minutes.reset();
        }

        void offer_advance_version(player_alliance_offer& offer)
        {
            VELK_ASSERT(offer.version.has_value());
            offer.version = named_integral<u32>(offer.version.raw_value() + 1 == named_integral<u32>::invalid_value
                                                    ? 0u
                                                    : offer.version.raw_value() + 1);
        }

        // What the payer still has to pay for its side beyond its
        // commitments towards the other player, and whether it has it.
        simulation_query_status_type offer_payment_query(player& payer, player_index other,
                                                         const player_alliance_offer_party& side,
                                                         player_alliance_offer_payment& payment)
        {
            const u16 other_index = other.value();
            const asset_values& committed = payer.alliances.get_committed_offer_assets(other_index);
            const exotic_counts& committed_exotics = payer.alliances.get_committed_offer_exotics(other_index);
            payment = {};
            for (const exotic_count& pair : side.exotics)
            {
                const u64 held_back = offer_exotic_count_of(committed_exotics, pair.type);
                if (pair.count > held_back)
                {
                    offer_add_exotic(payment.exotics, pair.type, pair.count - held_back);
                }
            }
            if (!payer.options.is_enabled(player_option::infinite_exotics))
            {
                for (const exotic_count& pair : payment.exotics)
                {
                    const u64* held = offer_held_exotic(payer, pair.type);
                    if (held == nullptr || *held < pair.count)
                    {
                        return simulation_query_status_type::insufficient_exotics;
                    }
                }
            }
            for (std::size_t i = 0; i < offer_asset_count; ++i)
            {
                offer_asset(payment.assets, i) = std::max(offer_asset(side.assets, i) - offer_asset(committed, i), 0.f);
            }
            if (!payer.options.is_enabled(player_option::infinite_assets))
            {
                constexpr simulation_query_status_type shortages[] = {
                    simulation_query_status_type::insufficient_credits,
                    simulation_query_status_type::insufficient_metal,
                    simulation_query_status_type::insufficient_crystal};
                for (std::size_t i = 0; i < offer_asset_count; ++i)
                {
                    if (offer_asset(payment.assets, i) - offer_asset(payer.command_state.assets, i) > 0.f)
                    {
                        return shortages[i];
                    }
                }
            }
            return simulation_query_status_type::ok;
        }

        void offer_pay(player& payer, const player_alliance_offer_payment& payment)
        {
            if (!payer.options.is_enabled(player_option::infinite_assets))
            {
                for (std::size_t i = 0; i < offer_asset_count; ++i)
                {
                    offer_asset(payer.command_state.assets, i) -= offer_asset(payment.assets, i);
                }
            }
            if (!payer.options.is_enabled(player_option::infinite_exotics))
            {
                for (const exotic_count& pair : payment.exotics)
                {
                    if (u64* held = offer_held_exotic(payer, pair.type))
                    {
                        *held -= std::min(*held, pair.count);
                    }
                }
            }
        }

        void offer_commit(player& payer, player_index other, const player_alliance_offer_payment& payment)
        {
            asset_values& committed = payer.alliances.get_committed_offer_assets(other.value());
            for (std::size_t i = 0; i < offer_asset_count; ++i)
            {
                offer_asset(committed, i) += offer_asset(payment.assets, i);
            }
            for (const exotic_count& pair : payment.exotics)
            {
                offer_add_exotic(payer.alliances.get_committed_offer_exotics(other.value()), pair.type, pair.count);
            }
        }

        // A planet on the side that exists and is owned by someone else.
        bool offer_has_unowned_planet(const simulation& simulation, const player_alliance_offer_party& side,
                                      const player& giver)
        {
            for (const player_alliance_offer_planet& entry : side.planets)
            {
                const unit* planet =
                    entry.planet_id.has_value() ? simulation.get_units().find_unit(entry.planet_id) : nullptr;
                if (planet != nullptr && planet->get_owner_player() != &giver)
                {
                    return true;
                }
            }
            return false;
        }

        bool offer_has_unconfirmed_planet(const player_alliance_offer_party& side)
        {
            return std::any_of(side.planets.begin(), side.planets.end(),
                               [](const player_alliance_offer_planet& entry) { return !entry.is_confirmed; });
        }

        bool offer_gives_nothing(const player_alliance_offer_party& side)
        {
            return side.assets.credits <= 0.f && side.assets.metal <= 0.f && side.assets.crystal <= 0.f &&
                   side.exotics.empty() && side.planets.empty();
        }

        // What the giver hands over: its side, never more than it committed
        // and paid.
        void offer_give(simulation& simulation, player& giver, player& receiver,
                        const player_alliance_offer_party& side, const asset_values& available,
                        const exotic_counts& available_exotics)
        {
            constexpr std::array<std::pair<player_statistic_type, player_statistic_type>, offer_asset_count>
                offer_statistics = {std::pair{player_statistic_type::credits_received_from_alliance_offers,
                                              player_statistic_type::credits_spent_on_alliance_offers},
                                    std::pair{player_statistic_type::metal_received_from_alliance_offers,
                                              player_statistic_type::metal_spent_on_alliance_offers},
                                    std::pair{player_statistic_type::crystal_received_from_alliance_offers,
                                              player_statistic_type::crystal_spent_on_alliance_offers}};
            for (std::size_t i = 0; i < offer_asset_count; ++i)
            {
                const f32 handed = std::min(offer_asset(side.assets, i), offer_asset(available, i));
                offer_asset(receiver.command_state.assets, i) += handed;
                receiver.statistics.add(offer_statistics[i].first, handed);
                giver.statistics.add(offer_statistics[i].second, handed);
            }
            for (const exotic_count& pair : side.exotics)
            {
                if (u64* held = offer_held_exotic(receiver, pair.type))
                {
                    *held += std::min(pair.count, offer_exotic_count_of(available_exotics, pair.type));
                }
            }
            for (const player_alliance_offer_planet& entry : side.planets)
            {
                unit* planet =
                    entry.planet_id.has_value() ? simulation.get_units().find_unit(entry.planet_id) : nullptr;
                if (planet != nullptr && planet->is_planet() && planet->get_owner_player() == &giver)
                {
                    change_unit_owner_player(simulation, *planet, &receiver, false, false, false);
                    // The giver's structures do not change hands with the planet.
                    const std::vector<unit*> structures = planet->get_planet_data()->structures;
                    for (unit* structure : structures)
                    {
                        if (structure->get_owner_player() == &giver)
                        {
                            structure->get_health().try_make_dead(simulation, {});
                        }
                    }
                }
            }
        }
    } // namespace

    player_alliance_offer_party* find_offer_party(player_alliance_offer& offer, player_index index)
    {
        if (!index.has_value())
        {
            return nullptr;
        }
        if (offer.player_a.player_index == index)
        {
            return &offer.player_a;
        }
        return offer.player_b.player_index == index ? &offer.player_b : nullptr;
    }

    const player_alliance_offer_party* find_offer_party(const player_alliance_offer& offer, player_index index)
    {
        return find_offer_party(const_cast<player_alliance_offer&>(offer), index);
    }

    player_index get_offer_other_player_index(const player_alliance_offer& offer, player_index index)
    {
        if (!index.has_value())
        {
            return {};
        }
        if (offer.player_a.player_index == index)
        {
            return offer.player_b.player_index;
        }
        return offer.player_b.player_index == index ? offer.player_a.player_index : player_index();
    }

    std::optional<f32> get_offer_seconds_left(const simulation& simulation, const player_alliance_offer& offer)
    {
        const simulation_tick now = simulation.get_current_tick();
        if (!offer.last_update_time.has_value() || !now.has_value())
        {
            return std::nullopt;
        }
        const f64 elapsed =
            simulation_time::get_tick_seconds(now) - simulation_time::get_tick_seconds(offer.last_update_time);
        return simulation.get_uniforms().player.alliance.alliance_offer_duration - static_cast<f32>(elapsed);
    }

    void player_alliance_offer_manager::reset()
    {
        for (u16 a = 0; a < playable_player_count; ++a)
        {
            for (u16 b = 0; b < playable_player_count; ++b)
            {
                player_alliance_offer fresh;
                fresh.player_a.player_index = player_index(a);
                fresh.player_b.player_index = player_index(b);
                _offers[std::max(a, b) + std::min(a, b) * playable_player_count] = fresh;
            }
        }
    }

    player_alliance_offer* player_alliance_offer_manager::find_record(player_index a, player_index b)
    {
        if (!offer_index_is_playable(a) || !offer_index_is_playable(b) || a == b)
        {
            return nullptr;
        }
        const u16 high = std::max(a.value(), b.value());
        const u16 low = std::min(a.value(), b.value());
        return &_offers[high + low * playable_player_count];
    }

    const player_alliance_offer* player_alliance_offer_manager::find_record(player_index a, player_index b) const
    {
        return const_cast<player_alliance_offer_manager*>(this)->find_record(a, b);
    }

    player_alliance_offer_query player_alliance_offer_manager::can_update_offer(
        const simulation& simulation, const player& envoy, const player_alliance_offer& offer) const
    {
        player_alliance_offer_query query;
        const player_index envoy_index = envoy.get_player_index();
        const player_index other_index = get_offer_other_player_index(offer, envoy_index);
        const player_alliance_offer* record = find_record(envoy_index, other_index);
        const player* other = record != nullptr ? simulation.get_players().get_player(other_index) : nullptr;
        if (other == nullptr)
        {
            query.status = simulation_query_status_type::alliance_offer_other_player_is_invalid;
            return query;
        }
        if (!offer_is_well_formed(offer) || offer.version != record->version)
        {
            query.status = simulation_query_status_type::alliance_offer_version_mismatch;
            return query;
        }
        if (record->exists && record->last_envoy_player_index == envoy_index)
        {
            query.status = simulation_query_status_type::alliance_offer_envoy_mismatch;
            return query;
        }
        if (other->has_lost())
        {
            query.status = simulation_query_status_type::alliance_offer_player_lost;
            return query;
        }
        const player_alliance_offer_party& side = *find_offer_party(offer, envoy_index);
        query.status = offer_payment_query(const_cast<player&>(envoy), other_index, side, query.payment);
        if (!query.is_ok())
        {
            return query;
        }
        if (offer_has_unowned_planet(simulation, side, envoy))
        {
            query.status = simulation_query_status_type::alliance_offer_has_unowned_planet;
        }
        else if (offer_has_unconfirmed_planet(side))
        {
            query.status = simulation_query_status_type::alliance_offer_has_unconfirmed_planet;
        }
        return query;
    }

    void player_alliance_offer_manager::update_offer(simulation& simulation, player& envoy,
                                                     const player_alliance_offer& offer,
                                                     const player_alliance_offer_query& query)
    {
        VELK_ASSERT(query.is_ok());
        const player_index envoy_index = envoy.get_player_index();
        const player_index other_index = get_offer_other_player_index(offer, envoy_index);
        player_alliance_offer* record = find_record(envoy_index, other_index);
        player* other = simulation.get_players().get_player(other_index);
        if (!VELK_CHECK(query.is_ok() && record != nullptr && other != nullptr))
        {
            return;
        }
        const player_alliance_offer previous = *record;
        *record = offer;
        // A pending offer exists whatever the peer sent.
        record->exists = true;
        record->last_update_time = simulation.get_current_tick();
        record->last_envoy_player_index = envoy_index;
        record->version = previous.version;
        offer_advance_version(*record);

        offer_pay(envoy, query.payment);
        offer_commit(envoy, other_index, query.payment);

        if (previous.exists)
        {
            simulation.get_event_listener().handle_alliance_offer_changed(envoy, previous, *record,
                                                                          player_alliance_offer_change_type::revised);
            return;
        }
        const bool proposes_alliance =
            std::find(record->alliances.begin(), record->alliances.end(), true) != record->alliances.end();
        if (!proposes_alliance && !record->alliance_lock_duration_in_minutes.has_value() &&
            offer_gives_nothing(*find_offer_party(*record, other_index)))
        {
            const player_alliance_offer gift = *record;
            const player_alliance_offer_query finalize = can_finalize_offer(simulation, *other, gift);
            if (finalize.is_ok())
            {
                accept_offer(simulation, *other, gift, finalize);
                return;
            }
            VELK_LOG("WARNING: cannot auto-accept alliance offer??? {} : {}", other_index.raw_value(),
                     static_cast<u32>(finalize.status));
        }
        simulation.get_event_listener().handle_alliance_offer_changed(envoy, previous, *record,
                                                                      player_alliance_offer_change_type::received);
    }

    player_alliance_offer_query player_alliance_offer_manager::can_finalize_offer(
        const simulation& simulation, const player& acceptor, const player_alliance_offer& offer) const
    {
        player_alliance_offer_query query;
        const player_index acceptor_index = acceptor.get_player_index();
        const player_index other_index = get_offer_other_player_index(offer, acceptor_index);
        const player_alliance_offer* record = find_record(acceptor_index, other_index);
        if (record == nullptr)
        {
            query.status = simulation_query_status_type::alliance_offer_envoy_mismatch;
            return query;
        }
        const std::optional<f32> seconds_left = get_offer_seconds_left(simulation, *record);
        if (seconds_left.has_value() && *seconds_left <= 0.f)
        {
            query.status = simulation_query_status_type::alliance_offer_expired;
            return query;
        }
        if (offer.version != record->version || !offer_terms_equal(offer, *record))
        {
            query.status = simulation_query_status_type::alliance_offer_version_mismatch;
            return query;
        }
        if (!record->exists)
        {
            query.status = simulation_query_status_type::alliance_offer_does_not_exist;
            return query;
        }
        if (record->last_envoy_player_index == acceptor_index)
        {
            query.status = simulation_query_status_type::alliance_offer_envoy_mismatch;
            return query;
        }
        const player* other = simulation.get_players().get_player(other_index);
        if (other == nullptr)
        {
            query.status = simulation_query_status_type::alliance_offer_other_player_is_invalid;
            return query;
        }
        const player_alliance_offer_party& side = *find_offer_party(*record, acceptor_index);
        const player_alliance_offer_party& other_side = *find_offer_party(*record, other_index);
        query.status = offer_payment_query(const_cast<player&>(acceptor), other_index, side, query.payment);
        if (!query.is_ok())
        {
            return query;
        }
        if (offer_has_unowned_planet(simulation, side, acceptor) ||
            offer_has_unowned_planet(simulation, other_side, *other))
        {
            query.status = simulation_query_status_type::alliance_offer_has_unowned_planet;
        }
        else if (offer_has_unconfirmed_planet(side) || offer_has_unconfirmed_planet(other_side))
        {
            query.status = simulation_query_status_type::alliance_offer_has_unconfirmed_planet;
        }
        return query;
    }

    void player_alliance_offer_manager::accept_offer(simulation& simulation, player& acceptor,
                                                     const player_alliance_offer& offer,
                                                     const player_alliance_offer_query& query)
    {
        const player_index acceptor_index = acceptor.get_player_index();
        const player_index other_index = get_offer_other_player_index(offer, acceptor_index);
        player_alliance_offer* record = find_record(acceptor_index, other_index);
        player* other = simulation.get_players().get_player(other_index);
        if (!VELK_CHECK(query.is_ok() && record != nullptr && other != nullptr))
        {
            return;
        }
        // The record is carried out, never the command's copy.
        const player_alliance_offer accepted = *record;
        const player_alliance_offer_party& acceptor_side = *find_offer_party(accepted, acceptor_index);
        const player_alliance_offer_party& other_side = *find_offer_party(accepted, other_index);

        offer_pay(acceptor, query.payment);
        // What each side can hand over: its commitments, and the acceptor's payment.
        asset_values acceptor_available = acceptor.alliances.get_committed_offer_assets(other_index.value());
        exotic_counts acceptor_available_exotics = acceptor.alliances.get_committed_offer_exotics(other_index.value());
        for (std::size_t i = 0; i < offer_asset_count; ++i)
        {
            offer_asset(acceptor_available, i) += offer_asset(query.payment.assets, i);
        }
        for (const exotic_count& pair : query.payment.exotics)
        {
            offer_add_exotic(acceptor_available_exotics, pair.type, pair.count);
        }
        const asset_values other_available = other->alliances.get_committed_offer_assets(acceptor_index.value());
        const exotic_counts other_available_exotics =
            other->alliances.get_committed_offer_exotics(acceptor_index.value());

        return_committed_offer_assets(acceptor, *other, &accepted);
        return_committed_offer_assets(*other, acceptor, &accepted);

        bool is_any_held = false;
        for (std::size_t i = 0; i < player_alliance_type_count; ++i)
        {
            const auto type = static_cast<player_alliance_type>(i);
            if (acceptor.alliances.has_alliance(type, other_index))
            {
                is_any_held = true;
            }
            else if (accepted.alliances[i])
            {
                acceptor.alliances.set_is_allied(simulation, type, *other, true);
                other->alliances.set_is_allied(simulation, type, acceptor, true);
                set_player_alliance(simulation, acceptor, *other, type, true);
                is_any_held = true;
            }
        }
        if (is_any_held && accepted.alliance_lock_duration_in_minutes.has_value())
        {
            set_player_alliance_lock(simulation, acceptor, *other, *accepted.alliance_lock_duration_in_minutes * 60.f,
                                     true);
        }

        offer_give(simulation, acceptor, *other, acceptor_side, acceptor_available, acceptor_available_exotics);
        offer_give(simulation, *other, acceptor, other_side, other_available, other_available_exotics);
        offer_add_trade_value(simulation, acceptor, other_index, accepted);
        offer_add_trade_value(simulation, *other, acceptor_index, accepted);

        offer_clear(*record);
        offer_advance_version(*record);
        simulation.get_event_listener().handle_alliance_offer_changed(acceptor, accepted, accepted,
                                                                      player_alliance_offer_change_type::accepted);
    }

    simulation_query_status_type player_alliance_offer_manager::can_decline_offer(
        const player& decliner, const player_alliance_offer& offer) const
    {
        const player_index decliner_index = decliner.get_player_index();
        const player_alliance_offer* record =
            find_record(decliner_index, get_offer_other_player_index(offer, decliner_index));
        if (record == nullptr)
        {
            return simulation_query_status_type::alliance_offer_envoy_mismatch;
        }
        if (offer.version != record->version)
        {
            return simulation_query_status_type::alliance_offer_version_mismatch;
        }
        if (record->last_envoy_player_index == decliner_index)
        {
            return simulation_query_status_type::alliance_offer_envoy_mismatch;
        }
        return record->exists ? simulation_query_status_type::ok
                              : simulation_query_status_type::alliance_offer_does_not_exist;
    }

    void player_alliance_offer_manager::decline_offer(simulation& simulation, player& decliner,
                                                      const player_alliance_offer& offer)
    {
        const player_index decliner_index = decliner.get_player_index();
        const player_index other_index = get_offer_other_player_index(offer, decliner_index);
        player_alliance_offer* record = find_record(decliner_index, other_index);
        player* other = simulation.get_players().get_player(other_index);
        if (!VELK_CHECK(record != nullptr && other != nullptr))
        {
            return;
        }
        return_committed_offer_assets(decliner, *other, nullptr);
        return_committed_offer_assets(*other, decliner, nullptr);
        const player_alliance_offer previous = *record;
        offer_clear(*record);
        offer_advance_version(*record);
        simulation.get_event_listener().handle_alliance_offer_changed(decliner, previous, *record,
                                                                      player_alliance_offer_change_type::declined);
    }

    void player_alliance_offer_manager::expire_record(simulation& simulation, player_alliance_offer& record)
    {
        simulation.get_event_listener().handle_alliance_offer_expired(record);
        player* a = simulation.get_players().get_player(record.player_a.player_index);
        player* b = simulation.get_players().get_player(record.player_b.player_index);
        if (VELK_CHECK(a != nullptr && b != nullptr))
        {
            return_committed_offer_assets(*a, *b, nullptr);
            return_committed_offer_assets(*b, *a, nullptr);
        }
        offer_clear(record);
        offer_advance_version(record);
    }

    void player_alliance_offer_manager::update(simulation& simulation)
    {
        for (player_alliance_offer& record : _offers)
        {
            if (!record.exists)
            {
                continue;
            }
            const std::optional<f32> seconds_left = get_offer_seconds_left(simulation, record);
            if (seconds_left.has_value() && *seconds_left <= 0.f)
            {
                expire_record(simulation, record);
            }
        }
    }

    void player_alliance_offer_manager::on_player_lost(simulation& simulation, const player& lost)
    {
        for (player_alliance_offer& record : _offers)
        {
            if (record.exists && find_offer_party(record, lost.get_player_index()) != nullptr)
            {
                expire_record(simulation, record);
            }
        }
    }

    u32 player_alliance_offer_manager::make_checksum() const
    {
        return make_list_checksum(_offers, make_checksum_player_alliance_offer);
    }

    void serialize(serializer& s, player_alliance_offer_manager& manager)
    {
        serialize(s, "offers", manager._offers);
    }

    void return_committed_offer_assets(player& payer, const player& other, const player_alliance_offer* offer)
    {
        const u16 other_index = other.get_player_index().value();
        const player_alliance_offer_party* side =
            offer != nullptr ? find_offer_party(*offer, payer.get_player_index()) : nullptr;
        asset_values& committed = payer.alliances.get_committed_offer_assets(other_index);
        exotic_counts& committed_exotics = payer.alliances.get_committed_offer_exotics(other_index);
        for (std::size_t i = 0; i < offer_asset_count; ++i)
        {
            const f32 keep = side != nullptr ? offer_asset(side->assets, i) : 0.f;
            const f32 refund = std::max(offer_asset(committed, i) - keep, 0.f);
            if (refund > 0.f)
            {
                offer_asset(payer.command_state.assets, i) += refund;
            }
        }
        for (const exotic_count& pair : committed_exotics)
        {
            const u64 keep = side != nullptr ? offer_exotic_count_of(side->exotics, pair.type) : 0u;
            u64* held = offer_held_exotic(payer, pair.type);
            if (pair.count > keep && held != nullptr)
            {
                *held += pair.count - keep;
            }
        }
        committed = {};
        committed_exotics.clear();
    }
} // namespace velk
