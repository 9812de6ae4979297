#include "game/simulations/players/npc/npc_state.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/time/simulation_time.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <array>

namespace velk
{
    namespace
    {
        // Ten playable players and up to 1,014 NPCs.
        constexpr u64 npc_reputation_max_player_state_count = 1024;

        u32 npc_state_player_id(const player* each)
        {
            return each != nullptr ? each->get_id().raw_value() : 0u;
        }
    } // namespace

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
        serialize_with_default(s, "break_alliance_start_tick", state.break_alliance_start_tick, simulation_tick());
    }

    u32 make_checksum(const npc_reputation_player_state& state)
    {
        return npc_state_player_id(state.npc_player) + npc_state_player_id(state.owner_player) +
               static_cast<u32>(state.reputation_level) + state.break_alliance_start_tick.raw_value();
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

    void npc_reputation_state::update(simulation& simulation, player& npc, f32)
    {
        for (npc_reputation_player_state& state : player_states)
        {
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
