#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/time/simulation_tick.h"

#include <optional>
#include <vector>

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;

    // One market an NPC runs (metal, crystal or exotics). Its demand and
    // exclusive deals come with the NPC factions.
    struct npc_market_state
    {
        void update(simulation&, player&, f32) {}

        friend bool operator==(const npc_market_state&, const npc_market_state&) = default;
    };

    // Nothing yet: the market's demand comes with the NPC factions.
    void serialize(serializer& s, npc_market_state& state);

    // An NPC's reputation with one player. So far its level and the player's
    // request to break the NPC's cease fire; the rewards come with the NPC
    // factions.
    struct npc_reputation_player_state
    {
        static constexpr i32 no_reputation_level = 2147483647;

        player* npc_player = nullptr;
        player* owner_player = nullptr;
        // 0 to 3 once the player bought the first level.
        i32 reputation_level = no_reputation_level;
        // When the player asked the NPC to break their cease fire; none when
        // it did not, or took the request back.
        simulation_tick break_alliance_start_tick;

        // The NPC's break delay minus the seconds since the request, at
        // least 0. The request must be set.
        f32 get_break_alliance_remaining_duration(const simulation& simulation) const;

        friend bool operator==(const npc_reputation_player_state&, const npc_reputation_player_state&) = default;
    };

    // "npc_player", "owner_player" (by id), "reputation_level" and
    // "break_alliance_start_tick" (each left out when none).
    void serialize(serializer& s, npc_reputation_player_state& state);
    // NPC id + owner id + the level + the request tick, each as stored.
    u32 make_checksum(const npc_reputation_player_state& state);

    // An NPC's reputation with every player: one state per player index, the
    // indices that hold no player holding an empty state.
    struct npc_reputation_state
    {
        std::vector<npc_reputation_player_state> player_states;

        // The NPC's states towards the players of the simulation, one per
        // index up to 10 plus the NPC count.
        static npc_reputation_state make(simulation& simulation, player& npc);

        // The state of the player at the index; none for an index without a
        // state or a player.
        npc_reputation_player_state* find_player_state(player_index index);
        const npc_reputation_player_state* find_player_state(player_index index) const;

        // Every requested break whose delay has run out and whose cease fire
        // still holds: the NPC breaks it, its lock ignored, then share_vision
        // and synergy where allowed. The request stays.
        void update(simulation& simulation, player& npc, f32 step_seconds);

        friend bool operator==(const npc_reputation_state&, const npc_reputation_state&) = default;
    };

    // "player_states" (at most 1,024).
    void serialize(serializer& s, npc_reputation_state& state);
    // The position-weighted checksums of the player states.
    u32 make_checksum(const npc_reputation_state& state);

    // An NPC's events. They come with the NPC factions.
    struct npc_event_state
    {
        void update(simulation&, player&) {}

        friend bool operator==(const npc_event_state&, const npc_event_state&) = default;
    };

    // What an NPC player holds of its own: so far whether it is dead, its
    // initial home planet, and the states its periodic upkeep updates; each
    // is present only when the NPC has it.
    struct npc_state
    {
        bool is_dead = false;
        // Which of the definition's visuals the NPC shows, drawn at its
        // creation; none for a definition without visuals.
        std::optional<u64> visual_index;
        unit* initial_home_planet = nullptr;
        std::optional<npc_market_state> metal_market;
        std::optional<npc_market_state> crystal_market;
        std::optional<npc_market_state> exotic_market;
        npc_event_state events;
        std::optional<npc_reputation_state> reputation;

        // A living NPC's metal market, crystal market, events, then its
        // reputation with the step; a dead one is left alone.
        void update(simulation& simulation, player& owner, f32 step_seconds);

        // Whether the player has detected the gravity well of the NPC's
        // initial home planet (false without a player, a planet or a well).
        bool has_home_gravity_well_been_detected_by_player(const player* viewer) const;

        // The saved part: "is_dead", "visual_index", "initial_home_planet"
        // (by id), "reputation_state" and the three markets it runs (each
        // left out when it runs none); their states and the events come with
        // the NPC factions.
        friend void serialize(serializer& s, npc_state& state);
        // is_dead + the presence of each market + the planet's id + the
        // reputation's checksum.
        friend u32 make_checksum(const npc_state& state);

        friend bool operator==(const npc_state&, const npc_state&) = default;
    };

    void serialize(serializer& s, npc_state& state);
    u32 make_checksum(const npc_state& state);

    // The NPC breaks its cease fire with the other player when the break
    // query allows it (the lock ignored when asked), clearing both sides,
    // then its share_vision and synergy where each is allowed.
    void break_npc_cease_fire_if_allowed(simulation& simulation, player& npc, player& other, bool ignore_timed_lock);

    // The NPC level, 0 to 3: the first level whose supply threshold is at
    // least the greatest supply any playable player has ever used (0 without
    // playable players), 3 when none is. Worked out anew on every call.
    i32 get_npc_level(const simulation& simulation);
} // namespace velk
