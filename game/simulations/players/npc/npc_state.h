#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/actions/action_targeting_type.h"
#include "game/simulations/players/economy/can_reveal_npc_query.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/time/simulation_tick.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class ability;
    class player;
    class serializer;
    class simulation;
    class unit;
    struct npc_reputation_reward_definition;

    // One market an NPC runs (metal, crystal or exotics). Its demand and
    // exclusive deals come with the NPC factions.
    struct npc_market_state
    {
        void update(simulation&, player&, f32) {}

        friend bool operator==(const npc_market_state&, const npc_market_state&) = default;
    };

    // Nothing yet: the market's demand comes with the NPC factions.
    void serialize(serializer& s, npc_market_state& state);

    // Whether a player can use a reputation reward now, every check kept.
    struct npc_reputation_reward_can_use_query
    {
        bool is_npc_dead = false;
        bool has_revealed_npc = false;
        bool is_alliance_broken = false;
        i32 reputation_level = 2147483647;
        i32 required_level = 0;
        can_consume_influence_points_query influence;
        // Seconds left while the reward cools down.
        std::optional<f32> remaining_cooldown;
        // The status of the reward's ability use, for an ability reward.
        std::optional<simulation_query_status> ability_status;

        // npc_is_dead, npc_is_not_revealed, npc_alliance_broken,
        // npc_reputatation_level_is_not_valid (no level or below the
        // required), the influence check, the cooldown, the ability's own
        // status, then ok: the first that applies.
        simulation_query_status get_status() const;
        bool is_ok() const { return get_status().is_ok(); }
    };

    // One reward an NPC offers one player.
    struct npc_reputation_reward
    {
        player* npc_player = nullptr;
        player* owner_player = nullptr;
        // The reward's place in the NPC definition's rewards.
        u64 reward_index = 0;
        // In [0, 1]; 1 is ready.
        f32 cooldown_progress = 1.f;
        // The ability made for an ability reward; the owner player holds it
        // among its reward abilities.
        ability* reward_ability = nullptr;
        // The place in the reputation panel: the required level's column.
        std::array<i32, 2> grid_coord{};

        // The reward's entry in the NPC definition; none when the NPC's
        // definition no longer lists it.
        const npc_reputation_reward_definition* get_definition() const;
        action_targeting_type get_reward_targeting_type() const;

        // The checks of a use without a target (unit: with one).
        npc_reputation_reward_can_use_query can_use_untargeted(simulation& simulation) const;
        npc_reputation_reward_can_use_query can_use_unit_targeted(simulation& simulation, unit* target) const;
        // Pays the influence points, starts the cooldown and gives the
        // reward: its ability is used, a reward that needs a target unit
        // acts on the target, any other is given to the owner. The query
        // must be ok.
        void try_use(simulation& simulation, unit* target, const npc_reputation_reward_can_use_query& query);

        friend bool operator==(const npc_reputation_reward&, const npc_reputation_reward&) = default;
    };

    // "npc_player", "owner_player" (by id), "reward_index",
    // "cooldown_progress" ({"progress_percentage"}), "ability" (by id, left
    // out when none), "grid_coord" (two numbers).
    void serialize(serializer& s, npc_reputation_reward& reward);
    // The two player ids + F(reward index) + F(progress) + the ability's id
    // + F(grid coordinate).
    u32 make_checksum(const npc_reputation_reward& reward);

    // An NPC's reputation with one player: its level, the rewards the NPC
    // offers it and the player's request to break the NPC's cease fire.
    struct npc_reputation_player_state
    {
        static constexpr i32 no_reputation_level = 2147483647;

        player* npc_player = nullptr;
        player* owner_player = nullptr;
        // 0 to 3 once the player bought the first level.
        i32 reputation_level = no_reputation_level;
        // At most one per reputation level.
        std::vector<npc_reputation_reward> rewards;
        // When the player asked the NPC to break their cease fire; none when
        // it did not, or took the request back.
        simulation_tick break_alliance_start_tick;

        // The NPC's break delay minus the seconds since the request, at
        // least 0. The request must be set.
        f32 get_break_alliance_remaining_duration(const simulation& simulation) const;

        // Level 3.
        bool is_reputation_level_at_max_level() const;
        // The influence points of the next level; not at the maximum.
        i32 get_next_level_influence_point_cost() const;
        // Raises the level by one (none becomes 0) and gives the reward
        // abilities the new level. Not at the maximum.
        void increase_reputation_level(simulation& simulation);
        // The reward at the index of the NPC definition's rewards, none when
        // the player has none there.
        npc_reputation_reward* find_reward(u64 reward_index);

        friend bool operator==(const npc_reputation_player_state&, const npc_reputation_player_state&) = default;
    };

    // "npc_player", "owner_player" (by id), "reputation_level" (left out
    // when none), "rewards" (at most four) and "break_alliance_start_tick"
    // (left out when none).
    void serialize(serializer& s, npc_reputation_player_state& state);
    // NPC id + owner id + the level + the rewards' position-weighted
    // checksums + the request tick, each as stored.
    u32 make_checksum(const npc_reputation_player_state& state);

    // An NPC's reputation with every player: one state per player index, the
    // indices that hold no player holding an empty state.
    struct npc_reputation_state
    {
        std::vector<npc_reputation_player_state> player_states;

        // The NPC's states towards the players of the simulation, one per
        // index up to 10 plus the NPC count, each with the rewards the NPC
        // offers (none without an initial home planet, with a warning).
        static npc_reputation_state make(simulation& simulation, player& npc);

        // The state of the player at the index; none for an index without a
        // state or a player.
        npc_reputation_player_state* find_player_state(player_index index);
        const npc_reputation_player_state* find_player_state(player_index index) const;

        // The rewards' cooldowns advance by the step (at once with the
        // owner's instant cooldowns). Every requested break whose delay has
        // run out and whose cease fire still holds: the NPC breaks it, its
        // lock ignored, then share_vision and synergy where allowed. The
        // request stays.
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

        // Raises the player's reputation level; the NPC keeps reputations
        // and the player's level is below the maximum.
        void increase_reputation_level(simulation& simulation, const player& raising);
        // False without a reputation, a state for the player or a start
        // allied to playable players; otherwise whether the NPC holds no
        // cease fire with the player (true without a player).
        bool is_alliance_broken_with_player(const player& npc, const player* other) const;
        // The player's reward at the index; none without one.
        npc_reputation_reward* find_reputation_reward(player_index owner, u64 reward_index);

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
} // namespace velk
