#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/planets/can_upgrade_planet_track_query.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/planets/planet_surveying_rewards.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "game/simulations/planets/planet_type.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/player_option.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/planet_uniforms.h"

#include <algorithm>
#include <vector>

namespace velk
{
    namespace
    {
        // The track's build-price or build-time total from the current
        // tables; development tracks add the shared development share.
        modifier_values get_planet_track_modifier_total(const planet_data& data, planet_track_type type, bool is_price)
        {
            const u32 first = is_price ? static_cast<u32>(planet_modifier_type::defense_track_build_price)
                                       : static_cast<u32>(planet_modifier_type::defense_track_build_time);
            const auto own = static_cast<planet_modifier_type>(first + 2 * static_cast<u32>(type));
            modifier_values total = data.get_modifier_value_sources(own, false).get_total();
            if (is_planet_development_track(type))
            {
                const modifier_values shared =
                    data.get_modifier_value_sources(is_price ? planet_modifier_type::any_development_track_build_price
                                                             : planet_modifier_type::any_development_track_build_time,
                                                    false)
                        .get_total();
                total.additive += shared.additive;
                total.scalar += shared.scalar;
            }
            return total;
        }

        f32 get_planet_track_upgrade_duration(const planet_data& data, planet_track_type type, f32 unmodified)
        {
            return std::max(0.f, get_planet_track_modifier_total(data, type, false).apply(unmodified));
        }

        // The entry at the index, the last one past the end; none for an
        // empty list.
        template <typename level_type>
        const level_type* find_planet_track_price_entry(const std::vector<level_type>& levels, i64 index)
        {
            if (levels.empty())
            {
                return nullptr;
            }
            const auto last = static_cast<i64>(levels.size()) - 1;
            return &levels[static_cast<std::size_t>(std::clamp<i64>(index, 0, last))];
        }

        i32 get_planet_track_level_value(planet_track_level level)
        {
            return level.has_value() ? level.value() : 0;
        }

        // The owner's definition of the development track's level; none
        // past its list.
        const planet_track_level_definition* find_planet_track_level_definition(const planet_data& data,
                                                                                planet_track_type type, i32 level)
        {
            const planet_development_tracks_definition* tracks = data.get_owner_tracks_definition();
            if (tracks == nullptr || !is_planet_development_track(type) || level < 0)
            {
                return nullptr;
            }
            const std::vector<planet_track_level_definition>& levels = tracks->get_levels(type);
            return static_cast<u64>(level) < levels.size() ? &levels[static_cast<std::size_t>(level)] : nullptr;
        }

        // Whether the owner meets the research of the development track's
        // level; a level without definition asks for none.
        bool does_planet_owner_meet_level_research(const planet_data& data, const player& owner, planet_track_type type,
                                                   i32 level)
        {
            const planet_track_level_definition* definition = find_planet_track_level_definition(data, type, level);
            return definition == nullptr || definition->prerequisites.empty() ||
                   owner.research.get_research_prerequisites_status(definition->prerequisites).is_ok();
        }

        const planet_type_definition* find_planet_type_of(const simulation& simulation, const unit& planet)
        {
            const planet_definition* definition = planet.get_definition()->planet.get();
            if (definition == nullptr)
            {
                return nullptr;
            }
            return &simulation.get_uniforms().planet.get_planet_type_definition(definition->planet_type);
        }

        void give_planet_surveyed_exotics(simulation& simulation, unit& planet, player& owner,
                                          const exotic_counts& counts)
        {
            give_player_exotics(owner, counts);
            simulation_event_listener& listener = simulation.get_event_listener();
            listener.handle_exotics_received(planet, owner, counts);
            listener.handle_planet_exotics_surveyed(planet, owner, counts);
        }
    } // namespace

    can_upgrade_planet_track_query::can_upgrade_planet_track_query(const unit& planet, const simulation& simulation,
                                                                   const player* asking_player,
                                                                   planet_track_type track_type, bool will_use_market_)
        : will_use_market(will_use_market_)
    {
        const planet_data& data = *planet.get_planet_data();
        if (track_type >= planet_track_type::count)
        {
            return;
        }
        const player* const owner = planet.get_owner_player();
        is_owner = owner != nullptr && owner == asking_player;
        future_level = data.get_future_track_level(track_type);
        max_level = data.get_max_track_level(track_type, simulation.get_uniforms().planet);
        const i32 future = get_planet_track_level_value(future_level);
        if (asking_player == nullptr || future >= get_planet_track_level_value(max_level) || owner == nullptr ||
            owner->get_definition() == nullptr)
        {
            return;
        }
        // The owner's tables give the price, whoever asks.
        const player_definition& definition = *owner->get_definition();
        asset_values base;
        if (is_planet_development_track(track_type))
        {
            const i64 planet_future = std::max<i64>(0, get_planet_track_level_value(data.get_future_level()));
            const i64 offset = static_cast<i64>(
                std::min<u64>(static_cast<u64>(planet_future), data.development_track_upgrade_price_offset));
            if (const player_planet_level* entry =
                    find_planet_track_price_entry(definition.planet_levels, planet_future - offset))
            {
                base = entry->upgrade_price;
                unmodified_duration = entry->upgrade_duration;
            }
            if (const planet_track_level_definition* next =
                    find_planet_track_level_definition(data, track_type, future + 1))
            {
                prerequisites = &next->prerequisites;
            }
        }
        else if (const player_planet_surveying_level* entry =
                     find_planet_track_price_entry(definition.planet_surveying_levels, future))
        {
            base = entry->upgrade_price;
            unmodified_duration = entry->upgrade_duration;
        }
        duration = get_planet_track_upgrade_duration(data, track_type, unmodified_duration);
        const modifier_values price_total = get_planet_track_modifier_total(data, track_type, true);
        price = {std::max(0.f, price_total.apply(base.credits)), std::max(0.f, price_total.apply(base.metal)),
                 std::max(0.f, price_total.apply(base.crystal))};
        purchase_status = get_consume_player_assets_status(*asking_player, price);
        if (purchase_status.is_ok() && prerequisites != nullptr && !prerequisites->empty())
        {
            purchase_status = asking_player->research.get_research_prerequisites_status(*prerequisites);
        }
    }

    simulation_query_status can_upgrade_planet_track_query::get_status() const
    {
        if (!is_owner)
        {
            return simulation_query_status_type::unit_is_not_owned_by_player;
        }
        if (get_planet_track_level_value(future_level) >= get_planet_track_level_value(max_level))
        {
            return simulation_query_status_type::planet_track_level_is_already_max;
        }
        return purchase_status;
    }

    can_stop_upgrade_planet_track_query::can_stop_upgrade_planet_track_query(const unit& planet,
                                                                             const simulation& simulation,
                                                                             const player* asking_player,
                                                                             planet_track_type track_type)
    {
        const planet_data& data = *planet.get_planet_data();
        is_owner = planet.get_owner_player() != nullptr && planet.get_owner_player() == asking_player;
        const std::vector<planet_track_upgrade>& queue = data.track_upgrades;
        for (u64 i = queue.size(); i > 0; --i)
        {
            if (queue[i - 1].track_type == track_type)
            {
                index = i - 1;
                break;
            }
        }
        if (asking_player != nullptr && index.has_value())
        {
            const planet_track_upgrade& upgrade = queue[static_cast<std::size_t>(*index)];
            refund = get_refund_asset_values(simulation.get_uniforms().player, upgrade.price,
                                             upgrade.progress_percentage <= 0.f);
        }
    }

    simulation_query_status can_stop_upgrade_planet_track_query::get_status() const
    {
        if (!is_owner)
        {
            return simulation_query_status_type::unit_is_not_owned_by_player;
        }
        if (!index.has_value())
        {
            return simulation_query_status_type::planet_track_is_not_upgrading;
        }
        return simulation_query_status_type::ok;
    }

    can_upgrade_planet_track_query planet_data::try_upgrade_track(simulation& simulation, player& player,
                                                                  planet_track_type track_type, bool will_use_market)
    {
        unit& planet = *this_unit.get();
        can_upgrade_planet_track_query query(planet, simulation, &player, track_type, will_use_market);
        if (!query.is_ok())
        {
            return query;
        }
        consume_player_assets(player, query.price);
        track_upgrades.push_back({track_type, query.price, query.unmodified_duration, 0.f});
        const bool with_pending = true;
        run_unit_buff_trigger(simulation, planet, "on_current_spawner_planet_track_queue_increased", with_pending);
        simulation.get_event_listener().handle_planet_track_upgrade_started(planet);
        return query;
    }

    void planet_data::stop_track_upgrade(simulation& simulation, player& player,
                                         const can_stop_upgrade_planet_track_query& query)
    {
        if (!query.is_ok() || *query.index >= track_upgrades.size())
        {
            return;
        }
        give_player_assets(player, query.refund);
        track_upgrades.erase(track_upgrades.begin() + static_cast<std::ptrdiff_t>(*query.index));
        simulation.get_event_listener().handle_planet_track_upgrade_started(*this_unit.get());
    }

    bool planet_data::move_track_upgrade(simulation& simulation, u64 from_index, u64 to_index)
    {
        if (from_index >= track_upgrades.size() || to_index >= track_upgrades.size())
        {
            return false;
        }
        const planet_track_upgrade moved = track_upgrades[static_cast<std::size_t>(from_index)];
        track_upgrades.erase(track_upgrades.begin() + static_cast<std::ptrdiff_t>(from_index));
        track_upgrades.insert(track_upgrades.begin() + static_cast<std::ptrdiff_t>(to_index), moved);
        simulation.get_event_listener().handle_planet_track_upgrade_started(*this_unit.get());
        return true;
    }

    bool planet_data::can_track_upgrade_progress(const planet_track_upgrade& upgrade) const
    {
        if (upgrade.track_type == planet_track_type::surveying)
        {
            return true;
        }
        const player* const owner = this_unit.get()->get_owner_player();
        if (owner == nullptr || upgrade.track_type >= planet_track_type::count)
        {
            return false;
        }
        const planet_track_level current = tracks[static_cast<std::size_t>(upgrade.track_type)].current_level;
        return does_planet_owner_meet_level_research(*this, *owner, upgrade.track_type,
                                                     get_planet_track_level_value(current) + 1);
    }

    void planet_data::update_track_upgrades(simulation& simulation, f32 seconds)
    {
        // A queue is dropped with its owner, so an unowned planet has none
        // to advance.
        const player* const owner = this_unit.get()->get_owner_player();
        if (track_upgrades.empty() || owner == nullptr)
        {
            return;
        }
        const auto found =
            std::find_if(track_upgrades.begin(), track_upgrades.end(),
                         [this](const planet_track_upgrade& each) { return can_track_upgrade_progress(each); });
        if (found == track_upgrades.end())
        {
            return;
        }
        planet_track_upgrade& upgrade = *found;
        const f32 duration = get_planet_track_upgrade_duration(*this, upgrade.track_type, upgrade.unmodified_duration);
        if (duration > 0.f)
        {
            upgrade.progress_percentage += seconds / duration;
        }
        else
        {
            upgrade.progress_percentage = 1.f;
        }
        if (owner->options.is_enabled(player_option::instant_build))
        {
            upgrade.progress_percentage = 1.f;
        }
        if (upgrade.progress_percentage >= 1.f)
        {
            const auto index = found - track_upgrades.begin();
            const bool raise_price_offset = false;
            const bool notify = true;
            complete_track_upgrade(simulation, upgrade.track_type, raise_price_offset, notify);
            track_upgrades.erase(track_upgrades.begin() + index);
            simulation.get_event_listener().handle_planet_track_upgrade_started(*this_unit.get());
        }
    }

    void planet_data::complete_track_upgrade(simulation& simulation, planet_track_type track_type,
                                             bool raise_price_offset, bool notify)
    {
        if (track_type >= planet_track_type::count)
        {
            return;
        }
        if (is_planet_development_track(track_type))
        {
            current_level = planet_level{get_planet_track_level_value(current_level) + 1};
            if (raise_price_offset)
            {
                ++development_track_upgrade_price_offset;
            }
        }
        planet_track_data& track = tracks[static_cast<std::size_t>(track_type)];
        track.current_level = planet_track_level{get_planet_track_level_value(track.current_level) + 1};
        const bool with_pending = true;
        run_unit_buff_trigger(simulation, *this_unit.get(), "on_current_spawner_planet_track_completed", with_pending);
        if (track_type == planet_track_type::surveying)
        {
            apply_surveying_level(simulation, track.current_level);
        }
        if (notify)
        {
            simulation.get_event_listener().handle_planet_track_upgrade_completed(*this_unit.get());
        }
        update_player_knowledge(simulation);
    }

    void planet_data::set_track_levels(simulation& simulation,
                                       const std::array<planet_track_level, planet_track_count>& levels,
                                       bool respect_research, bool raise_price_offset)
    {
        const player* const owner = this_unit.get()->get_owner_player();
        for (std::size_t i = 0; i < levels.size(); ++i)
        {
            if (!levels[i].has_value())
            {
                continue;
            }
            const auto type = static_cast<planet_track_type>(i);
            i32 cap = get_planet_track_level_value(get_max_track_level(type, simulation.get_uniforms().planet));
            if (respect_research && is_planet_development_track(type))
            {
                if (owner == nullptr)
                {
                    continue;
                }
                cap = std::min(cap, get_planet_track_level_value(get_research_reachable_track_level(type)));
            }
            const i32 target = std::min(cap, levels[i].value());
            while (get_planet_track_level_value(tracks[i].current_level) < target)
            {
                const bool notify = false;
                complete_track_upgrade(simulation, type, raise_price_offset, notify);
            }
        }
    }

    void planet_data::try_increase_track_level(simulation& simulation, planet_track_type track_type,
                                               bool raise_price_offset, bool ignore_research)
    {
        const player* const owner = this_unit.get()->get_owner_player();
        if (owner == nullptr || track_type >= planet_track_type::count)
        {
            return;
        }
        const i32 current = get_planet_track_level_value(tracks[static_cast<std::size_t>(track_type)].current_level);
        if (current >= get_planet_track_level_value(get_max_track_level(track_type, simulation.get_uniforms().planet)))
        {
            return;
        }
        if (is_planet_development_track(track_type) && !ignore_research &&
            !does_planet_owner_meet_level_research(*this, *owner, track_type, current + 1))
        {
            return;
        }
        const bool notify = false;
        complete_track_upgrade(simulation, track_type, raise_price_offset, notify);
    }

    planet_track_level planet_data::get_research_reachable_track_level(planet_track_type track_type) const
    {
        const player* const owner = this_unit.get()->get_owner_player();
        const planet_development_tracks_definition* tracks_definition = get_owner_tracks_definition();
        if (owner == nullptr || tracks_definition == nullptr || !is_planet_development_track(track_type))
        {
            return planet_track_level{0};
        }
        const auto count = static_cast<i64>(tracks_definition->get_levels(track_type).size());
        i32 reached = 0;
        while (reached + 1 < count && does_planet_owner_meet_level_research(*this, *owner, track_type, reached + 1))
        {
            ++reached;
        }
        return planet_track_level{reached};
    }

    void planet_data::give_surveying_reward(simulation& simulation, const planet_surveying_rewards& level)
    {
        player* const owner = this_unit.get()->get_owner_player();
        if (owner == nullptr || level.rewards.empty())
        {
            return;
        }
        const weighted_planet_surveying_reward* picked = level.pick_reward(simulation.get_random_stream());
        if (picked == nullptr || !picked->reward.has_value())
        {
            return;
        }
        const planet_surveying_reward& reward = *picked->reward;
        switch (reward.type)
        {
        case planet_surveying_reward_type::assets:
            give_player_assets(*owner, reward.assets_amount);
            simulation.get_event_listener().handle_planet_assets_surveyed(*this_unit.get(), *owner,
                                                                          reward.assets_amount);
            break;
        case planet_surveying_reward_type::exotics:
            if (reward.exotic_type.uniforms_index.has_value())
            {
                exotic_counts counts;
                counts.push_back({reward.exotic_type.uniforms_index, reward.exotic_count});
                give_planet_surveyed_exotics(simulation, *this_unit.get(), *owner, counts);
            }
            break;
        default:
            // Unit items go to the player's item inventory, which comes with
            // the unit items.
            break;
        }
    }

    void planet_data::apply_surveying_level(simulation& simulation, planet_track_level level)
    {
        const planet_type_definition* type = find_planet_type_of(simulation, *this_unit.get());
        const i32 number = get_planet_track_level_value(level);
        if (type == nullptr || number < 1 || static_cast<u64>(number) > type->surveying_track_levels.size())
        {
            return;
        }
        const planet_surveying_rewards& record = type->surveying_track_levels[static_cast<std::size_t>(number - 1)];
        give_surveying_reward(simulation, record);
        player* const owner = this_unit.get()->get_owner_player();
        if (owner == nullptr)
        {
            return;
        }
        if (hidden_artifact.has_id() && static_cast<u64>(number) == type->surveying_track_levels.size())
        {
            // Surveyed once: the artifact is handed over (to the owner's
            // item inventory, which comes with the unit items) and gone.
            hidden_artifact = resource_ptr<unit_item_definition>{};
        }
        const exotic_counts rolled = record.exotics.roll(nullptr, simulation.get_random_stream());
        u64 total = 0;
        for (const exotic_count& pair : rolled)
        {
            total += pair.count;
        }
        if (total != 0)
        {
            give_planet_surveyed_exotics(simulation, *this_unit.get(), *owner, rolled);
        }
    }
} // namespace velk
