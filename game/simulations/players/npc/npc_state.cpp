#include "game/simulations/players/npc/npc_state.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/serialization/serialize_vector.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/abilities/ability_use.h"
#include "game/simulations/abilities/simulation_abilities.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/definition_checks.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/npc_rewards/npc_reward_definition.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/time/simulation_time.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velk
{
    namespace
    {
        // Ten playable players and up to 1,014 NPCs.
        constexpr u64 npc_reputation_max_player_state_count = 1024;

        // A player state holds one reward per reputation level.
        constexpr u64 npc_reputation_max_reward_count = 4;

        u32 npc_state_player_id(const player* each)
        {
            return each != nullptr ? each->get_id().raw_value() : 0u;
        }

        const npc_reputation_definition* find_npc_reputation_definition(const player* npc)
        {
            const player_definition* const definition = npc != nullptr ? npc->get_definition() : nullptr;
            return definition != nullptr && definition->npc != nullptr && definition->npc->reputation.has_value()
                       ? &*definition->npc->reputation
                       : nullptr;
        }

        // Whether the NPC runs the market of the asset type.
        bool does_npc_run_market(const player& npc, asset_type type)
        {
            switch (type)
            {
            case asset_type::metal:
                return npc.npc_state.metal_market_state.has_value();
            case asset_type::crystal:
                return npc.npc_state.crystal_market_state.has_value();
            default:
                return false;
            }
        }

        // The reward ability's level: the owner's reputation level, none
        // without one.
        void set_npc_reward_ability_level(simulation& simulation, npc_reputation_reward& reward, i32 level)
        {
            if (reward.reward_ability != nullptr)
            {
                reward.reward_ability->set_level(simulation, level >= 0 && level <= npc_reputation_definition::max_level
                                                                 ? static_cast<u8>(level)
                                                                 : ability::no_level);
            }
        }

        // The rewards the NPC offers the player: for each listed reward in
        // order, skipping those whose market the NPC does not run and those
        // whose column already holds one; an ability reward gets its
        // ability, held by the player.
        void create_npc_reputation_rewards(simulation& simulation, player& npc, npc_reputation_player_state& state)
        {
            const npc_reputation_definition* const definition = find_npc_reputation_definition(&npc);
            if (definition == nullptr)
            {
                return;
            }
            VELK_ASSERT(state.rewards.empty());
            for (u64 i = 0; i < definition->rewards.size(); ++i)
            {
                const npc_reputation_reward_definition& listed = definition->rewards[i];
                if (listed.required_asset_market.has_value() &&
                    !does_npc_run_market(npc, *listed.required_asset_market))
                {
                    continue;
                }
                const i32 column =
                    std::clamp(listed.required_reputation_level, 0, npc_reputation_definition::max_level);
                if (std::any_of(state.rewards.begin(), state.rewards.end(),
                                [column](const npc_reputation_reward& each) { return each.grid_coord[0] == column; }))
                {
                    continue;
                }
                npc_reputation_reward& reward = state.rewards.emplace_back();
                reward.npc_player = &npc;
                reward.owner_player = state.owner_player;
                reward.reward_index = i;
                reward.grid_coord = {column, 0};
                if (!has_definition_id<npc_reward_definition>(listed.reward.get_id()))
                {
                    continue;
                }
                const npc_reward_definition& given = *listed.reward.get();
                if (given.type == npc_reward_type::ability &&
                    has_definition_id<ability_definition>(given.ability.get_id()))
                {
                    reward.reward_ability = simulation.get_abilities().create_ability(*given.ability.get());
                    if (reward.reward_ability != nullptr)
                    {
                        state.owner_player->npc_reward_abilities.push_back(reward.reward_ability);
                        set_npc_reward_ability_level(simulation, reward, state.reputation_level);
                    }
                }
            }
        }

        // The fields every use check shares.
        npc_reputation_reward_can_use_query make_npc_reputation_reward_base_query(const npc_reputation_reward& reward)
        {
            npc_reputation_reward_can_use_query query;
            const player& npc = *reward.npc_player;
            const player& owner = *reward.owner_player;
            query.is_npc_dead = npc.npc_state.is_dead;
            query.has_revealed_npc = npc.npc_state.has_home_gravity_well_been_detected_by_player(&owner);
            query.is_alliance_broken = npc.npc_state.is_alliance_broken_with_player(npc, &owner);
            if (npc.npc_state.reputation.has_value())
            {
                if (const npc_reputation_player_state* state =
                        npc.npc_state.reputation->find_player_state(owner.get_player_index()))
                {
                    query.reputation_level = state->reputation_level;
                }
            }
            const npc_reputation_reward_definition* const definition = reward.get_definition();
            query.required_level = definition != nullptr ? definition->required_reputation_level : 0;
            query.influence = make_can_consume_influence_points_query(
                owner, definition != nullptr ? static_cast<u32>(std::max(definition->influence_point_cost, 0)) : 0u);
            if (std::abs(reward.cooldown_progress - 1.f) > 0.0001f)
            {
                query.remaining_cooldown =
                    (1.f - reward.cooldown_progress) * (definition != nullptr ? definition->cooldown_duration : 0.f);
            }
            if (reward.reward_ability != nullptr)
            {
                query.ability_status = reward.reward_ability->get_can_use_status();
            }
            return query;
        }
    } // namespace

    simulation_query_status npc_reputation_reward_can_use_query::get_status() const
    {
        if (is_npc_dead)
        {
            return simulation_query_status_type::npc_is_dead;
        }
        if (!has_revealed_npc)
        {
            return simulation_query_status_type::npc_is_not_revealed;
        }
        if (is_alliance_broken)
        {
            return simulation_query_status_type::npc_alliance_broken;
        }
        if (reputation_level == npc_reputation_player_state::no_reputation_level || reputation_level < required_level)
        {
            return simulation_query_status_type::npc_reputatation_level_is_not_valid;
        }
        if (!influence.is_ok())
        {
            return influence.get_status();
        }
        if (remaining_cooldown.has_value())
        {
            return simulation_query_status_type::npc_reputation_reward_cooldown_is_not_completed;
        }
        if (ability_status.has_value() && !ability_status->is_ok())
        {
            return *ability_status;
        }
        return simulation_query_status_type::ok;
    }

    const npc_reputation_reward_definition* npc_reputation_reward::get_definition() const
    {
        const npc_reputation_definition* const definition = find_npc_reputation_definition(npc_player);
        return definition != nullptr && reward_index < definition->rewards.size() ? &definition->rewards[reward_index]
                                                                                  : nullptr;
    }

    action_targeting_type npc_reputation_reward::get_reward_targeting_type() const
    {
        const npc_reputation_reward_definition* const definition = get_definition();
        if (reward_ability != nullptr)
        {
            return reward_ability->get_targeting_type();
        }
        return definition != nullptr && has_definition_id<npc_reward_definition>(definition->reward.get_id())
                   ? definition->reward->get_reward_targeting_type()
                   : action_targeting_type::untargeted;
    }

    npc_reputation_reward_can_use_query npc_reputation_reward::can_use_untargeted(simulation&) const
    {
        return make_npc_reputation_reward_base_query(*this);
    }

    npc_reputation_reward_can_use_query npc_reputation_reward::can_use_unit_targeted(simulation&, unit*) const
    {
        // The target filters and ranges of raid and spawn rewards come with
        // those rewards.
        return make_npc_reputation_reward_base_query(*this);
    }

    void npc_reputation_reward::try_use(simulation& simulation, unit* target,
                                        const npc_reputation_reward_can_use_query& query)
    {
        VELK_ASSERT(query.is_ok());
        if (!query.is_ok())
        {
            return;
        }
        owner_player->influence.try_consume_influence_points(query.influence);
        cooldown_progress = 0.f;
        const npc_reputation_reward_definition* const definition = get_definition();
        if (reward_ability != nullptr)
        {
            try_use_ability_by_targeting(*reward_ability, simulation, target);
            return;
        }
        if (definition == nullptr || !has_definition_id<npc_reward_definition>(definition->reward.get_id()))
        {
            return;
        }
        const npc_reward_definition& given = *definition->reward.get();
        switch (given.type)
        {
        case npc_reward_type::send_raid_action:
        case npc_reward_type::spawn_units:
            // Raids and spawned units at the target come with the NPC raids
            // and their reward blocks.
            break;
        default:
            apply_npc_reward(given, simulation, *npc_player, {owner_player});
            break;
        }
    }

    void serialize(serializer& s, npc_reputation_reward& reward)
    {
        serialize_entity_ptr(s, "npc_player", reward.npc_player);
        serialize_entity_ptr(s, "owner_player", reward.owner_player);
        serialize_size(s, "reward_index", reward.reward_index);
        begin_object(s, "cooldown_progress");
        serialize_finite(s, "progress_percentage", reward.cooldown_progress);
        end_object(s);
        if (s.is_reading() && !(reward.cooldown_progress >= 0.f && reward.cooldown_progress <= 1.f))
        {
            s.get_reader().add_error("cooldown_progress: must lie in [0, 1]");
            reward.cooldown_progress = 1.f;
        }
        serialize_entity_ptr(s, "ability", reward.reward_ability);
        serialize(s, "grid_coord", reward.grid_coord, true);
    }

    u32 make_checksum(const npc_reputation_reward& reward)
    {
        return npc_state_player_id(reward.npc_player) + npc_state_player_id(reward.owner_player) +
               fletcher32_of(reward.reward_index) + fletcher32_of(reward.cooldown_progress) +
               (reward.reward_ability != nullptr ? reward.reward_ability->get_id().raw_value() : 0u) +
               fletcher32_of(reward.grid_coord);
    }

    bool npc_reputation_player_state::is_reputation_level_at_max_level() const
    {
        return reputation_level == npc_reputation_definition::max_level;
    }

    i32 npc_reputation_player_state::get_next_level_influence_point_cost() const
    {
        VELK_ASSERT(!is_reputation_level_at_max_level());
        const npc_reputation_definition* const definition = find_npc_reputation_definition(npc_player);
        const i32 next = reputation_level == no_reputation_level ? 0 : reputation_level + 1;
        if (definition == nullptr || next < 0 || next > npc_reputation_definition::max_level)
        {
            return 0;
        }
        return definition->levels[static_cast<u64>(next)].influence_point_cost;
    }

    void npc_reputation_player_state::increase_reputation_level(simulation& simulation)
    {
        VELK_ASSERT(reputation_level == no_reputation_level || reputation_level < npc_reputation_definition::max_level);
        if (reputation_level == no_reputation_level)
        {
            reputation_level = 0;
        }
        else if (reputation_level >= 0 && reputation_level < npc_reputation_definition::max_level)
        {
            ++reputation_level;
        }
        else
        {
            return;
        }
        for (npc_reputation_reward& reward : rewards)
        {
            set_npc_reward_ability_level(simulation, reward, reputation_level);
        }
    }

    npc_reputation_reward* npc_reputation_player_state::find_reward(u64 reward_index)
    {
        const auto found =
            std::find_if(rewards.begin(), rewards.end(), [reward_index](const npc_reputation_reward& each) {
                return each.reward_index == reward_index;
            });
        return found != rewards.end() ? &*found : nullptr;
    }

    f32 npc_reputation_player_state::get_break_alliance_remaining_duration(const simulation& simulation) const
    {
        VELK_ASSERT(break_alliance_start_tick.has_value());
        const simulation_tick now = simulation.get_current_tick();
        const f32 elapsed = now.has_value() && now.value() >= break_alliance_start_tick.value()
                                ? get_seconds_between_ticks(break_alliance_start_tick, now)
                                : 0.f;
        return std::max(simulation.get_uniforms().player.npc.break_alliance_duration - elapsed, 0.f);
    }

    void serialize(serializer& s, npc_reputation_player_state& state)
    {
        serialize_entity_ptr(s, "npc_player", state.npc_player);
        serialize_entity_ptr(s, "owner_player", state.owner_player);
        serialize_i32_with_default(s, "reputation_level", state.reputation_level,
                                   npc_reputation_player_state::no_reputation_level);
        if (s.is_reading() && state.reputation_level != npc_reputation_player_state::no_reputation_level &&
            (state.reputation_level < 0 || state.reputation_level > npc_reputation_definition::max_level))
        {
            s.get_reader().add_error("reputation_level: must lie in 0 to 3");
            state.reputation_level = npc_reputation_player_state::no_reputation_level;
        }
        // The rewards hold player and ability pointers linked by address
        // after reading: the bound keeps the vector from growing mid-read.
        serialize_vector(s, "rewards", state.rewards, {}, npc_reputation_max_reward_count);
        serialize_with_default(s, "break_alliance_start_tick", state.break_alliance_start_tick, simulation_tick());
    }

    u32 make_checksum(const npc_reputation_player_state& state)
    {
        return npc_state_player_id(state.npc_player) + npc_state_player_id(state.owner_player) +
               static_cast<u32>(state.reputation_level) +
               make_list_checksum(state.rewards,
                                  [](const npc_reputation_reward& each) { return make_checksum(each); }) +
               state.break_alliance_start_tick.raw_value();
    }

    npc_reputation_state npc_reputation_state::make(simulation& simulation, player& npc)
    {
        npc_reputation_state state;
        const simulation_players& players = simulation.get_players();
        state.player_states.resize(playable_player_count + players.get_npc_players().size());
        for (player* each : players.get_all_players())
        {
            const player_index index = each->get_player_index();
            if (index.has_value() && index.value() < state.player_states.size())
            {
                npc_reputation_player_state& entry = state.player_states[index.value()];
                entry.npc_player = &npc;
                entry.owner_player = each;
            }
        }
        if (find_npc_reputation_definition(&npc) == nullptr)
        {
            return state;
        }
        if (npc.npc_state.initial_home_planet == nullptr)
        {
            VELK_LOG("WARNING: no intitial home planet exists for '{}'. No reputation rewards will be created.",
                     npc.to_string());
            return state;
        }
        for (npc_reputation_player_state& entry : state.player_states)
        {
            if (entry.owner_player != nullptr)
            {
                create_npc_reputation_rewards(simulation, npc, entry);
            }
        }
        return state;
    }

    npc_reputation_player_state* npc_reputation_state::find_player_state(player_index index)
    {
        if (!index.has_value() || index.value() >= player_states.size() ||
            player_states[index.value()].owner_player == nullptr)
        {
            return nullptr;
        }
        return &player_states[index.value()];
    }

    const npc_reputation_player_state* npc_reputation_state::find_player_state(player_index index) const
    {
        return const_cast<npc_reputation_state*>(this)->find_player_state(index);
    }

    void npc_reputation_state::update(simulation& simulation, player& npc, f32 step_seconds)
    {
        for (npc_reputation_player_state& state : player_states)
        {
            for (npc_reputation_reward& reward : state.rewards)
            {
                if (std::abs(reward.cooldown_progress - 1.f) <= 0.0001f)
                {
                    continue;
                }
                if (state.owner_player != nullptr &&
                    state.owner_player->options.is_enabled(player_option::instant_ability_cooldowns))
                {
                    reward.cooldown_progress = 1.f;
                    continue;
                }
                const npc_reputation_reward_definition* const definition = reward.get_definition();
                const f32 duration = definition != nullptr ? definition->cooldown_duration : 0.f;
                reward.cooldown_progress = std::min(
                    1.f, std::max(0.f, reward.cooldown_progress + (duration > 0.f ? step_seconds / duration : 1.f)));
            }
            if (state.owner_player == nullptr || !state.break_alliance_start_tick.has_value() ||
                !npc.alliances.has_alliance(player_alliance_type::cease_fire, state.owner_player->get_player_index()) ||
                state.get_break_alliance_remaining_duration(simulation) > 0.f)
            {
                continue;
            }
            break_npc_cease_fire_if_allowed(simulation, npc, *state.owner_player, true);
        }
    }

    void serialize(serializer& s, npc_reputation_state& state)
    {
        // The states hold player pointers that are linked by address after
        // reading, so the vector must never grow while it is read: the bound
        // stays within what the readers reserve up front.
        static_assert(npc_reputation_max_player_state_count <= 65536 / sizeof(npc_reputation_player_state));
        serialize_vector(s, "player_states", state.player_states, {}, npc_reputation_max_player_state_count);
    }

    u32 make_checksum(const npc_reputation_state& state)
    {
        return make_list_checksum(state.player_states,
                                  [](const npc_reputation_player_state& each) { return make_checksum(each); });
    }

    void npc_state::update(simulation& simulation, player& owner, f32 step_seconds)
    {
        if (is_dead)
        {
            return;
        }
        update_asset_market(simulation, owner, asset_type::metal);
        update_asset_market(simulation, owner, asset_type::crystal);
        events.update(simulation, owner);
        if (reputation.has_value())
        {
            reputation->update(simulation, owner, step_seconds);
        }
    }

    bool npc_state::has_home_gravity_well_been_detected_by_player(const player* viewer) const
    {
        if (viewer == nullptr || initial_home_planet == nullptr)
        {
            return false;
        }
        const unit* well = initial_home_planet->get_current_gravity_well();
        const std::vector<unit*>& detected = viewer->detection.get_gravity_wells();
        return well != nullptr && std::find(detected.begin(), detected.end(), well) != detected.end();
    }

    void npc_state::increase_reputation_level(simulation& simulation, const player& raising)
    {
        VELK_ASSERT(reputation.has_value());
        npc_reputation_player_state* const state =
            reputation.has_value() ? reputation->find_player_state(raising.get_player_index()) : nullptr;
        if (state != nullptr && !state->is_reputation_level_at_max_level())
        {
            state->increase_reputation_level(simulation);
        }
    }

    bool npc_state::is_alliance_broken_with_player(const player& npc, const player* other) const
    {
        const player_definition* const definition = npc.get_definition();
        if (!reputation.has_value() || definition == nullptr || definition->npc == nullptr ||
            !definition->npc->start_allied_to_playable_players)
        {
            return false;
        }
        if (other == nullptr)
        {
            return true;
        }
        if (reputation->find_player_state(other->get_player_index()) == nullptr)
        {
            return false;
        }
        return !npc.alliances.has_alliance(player_alliance_type::cease_fire, other->get_player_index());
    }

    npc_reputation_reward* npc_state::find_reputation_reward(player_index owner, u64 reward_index)
    {
        npc_reputation_player_state* const state =
            reputation.has_value() ? reputation->find_player_state(owner) : nullptr;
        return state != nullptr ? state->find_reward(reward_index) : nullptr;
    }

    void serialize(serializer& s, npc_state& state)
    {
        serialize_optional(s, "visual_index", state.visual_index);
        serialize_optional(s, "metal_market_state", state.metal_market_state);
        serialize_optional(s, "crystal_market_state", state.crystal_market_state);
        serialize_optional(s, "exotic_market_state", state.exotic_market_state);
        serialize_optional(s, "reputation_state", state.reputation);
        serialize_entity_ptr(s, "initial_home_planet", state.initial_home_planet);
        serialize_bool_with_default(s, "is_dead", state.is_dead, false);
        serialize_optional(s, "auction_state", state.auction_state);
        serialize_vector(s, "auction_history", state.auction_history, {}, npc_reputation_max_player_state_count);
        serialize_object(s, "event_state", state.events);
    }

    u32 make_checksum(const npc_state& state)
    {
        const auto market = [](const std::optional<npc_asset_market_state>& each) {
            return each.has_value() ? make_checksum(*each) : 0u;
        };
        return (state.visual_index.has_value() ? fletcher32_of(*state.visual_index) + 1u : 0u) +
               market(state.metal_market_state) + market(state.crystal_market_state) +
               (state.reputation.has_value() ? make_checksum(*state.reputation) : 0u) +
               (state.initial_home_planet != nullptr ? state.initial_home_planet->get_id().raw_value() : 0u) +
               (state.auction_state.has_value() ? make_checksum(*state.auction_state) : 0u) +
               make_list_checksum(state.auction_history,
                                  [](const npc_auction_state& each) { return make_checksum(each); }) +
               make_checksum(state.events) + checksum_bool(state.is_dead);
    }

    i32 get_npc_level(const simulation& simulation)
    {
        i32 highest = 0;
        for (const player* playable : simulation.get_players().get_playable_players())
        {
            highest = std::max(highest, playable->units.get_highest_used_supply());
        }
        const std::array<i32, 4>& thresholds =
            simulation.get_uniforms().player.npc.npc_level_minimum_fleet_supply_thresholds;
        for (std::size_t level = 0; level < thresholds.size(); ++level)
        {
            if (highest <= thresholds[level])
            {
                return static_cast<i32>(level);
            }
        }
        return 3;
    }

    void break_npc_cease_fire_if_allowed(simulation& simulation, player& npc, player& other, bool ignore_timed_lock)
    {
        if (can_break_alliance_query(npc, simulation, player_alliance_type::cease_fire, other, ignore_timed_lock) !=
            simulation_query_status_type::ok)
        {
            return;
        }
        npc.alliances.set_is_allied(simulation, player_alliance_type::cease_fire, other, false);
        other.alliances.set_is_allied(simulation, player_alliance_type::cease_fire, npc, false);
        set_player_alliance(simulation, npc, other, player_alliance_type::cease_fire, false);
        npc.alliances.break_alliance_if_allowed(simulation, player_alliance_type::share_vision, other, false);
        npc.alliances.break_alliance_if_allowed(simulation, player_alliance_type::synergy, other, false);
    }
} // namespace velk
