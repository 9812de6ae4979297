#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/actions/action_targeting_type.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/can_reveal_npc_query.h"
#include "game/simulations/players/npc/npc_asset_market_state.h"
#include "game/simulations/players/npc/npc_auction_state.h"
#include "game/simulations/players/npc/npc_market_queries.h"
#include "game/simulations/players/npc/npc_modifier_type.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/queries/simulation_query_status_type.h"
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
    struct npc_auction_definition;
    struct npc_auction_penalty;
    struct npc_raid_definition;
    struct npc_market_demand_level;
    struct npc_reputation_reward_definition;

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

    // An NPC's event scheduler: idle, one event scheduled, or one running.
    struct npc_event_state
    {
        static constexpr i32 no_event_level = 2147483647;

        // The NPC level when the running event started.
        i32 running_event_level = no_event_level;
        std::optional<u64> running_event_index;
        simulation_tick running_start_tick;
        std::optional<u64> next_event_index;
        simulation_tick next_event_tick;
        u64 completed_event_count = 0;

        // At most one step per call: a running event that has run its time
        // completes; else a due scheduled event starts running (or completes
        // at once without a running time); else the next event is drawn and
        // scheduled after its cooldown.
        void update(simulation& simulation, player& npc);
        // The running event's share of its running time, at most 1. There
        // must be a running event with a running time.
        f32 get_running_progress(const simulation& simulation, const player& npc) const;
        // Clears the running event (the NPC died).
        void clear_running_event();
        // Draws the NPC's next event and makes it due now; nothing for an NPC
        // without events.
        void make_next_event_due(simulation& simulation, const player& npc);

        friend bool operator==(const npc_event_state&, const npc_event_state&) = default;
    };

    // "running_event_level", "running_event_index", "running_start_tick",
    // "next_event_index", "next_event_tick", "completed_event_count" (each
    // left out when invalid, absent or 0).
    void serialize(serializer& s, npc_event_state& state);
    // The level + each index + 1 (0 when absent) + both ticks as stored +
    // F(completed count).
    u32 make_checksum(const npc_event_state& state);

    // Whether a player can change its bid in an NPC's auction.
    struct npc_auction_bid_query
    {
        bool auction_exists = false;
        i32 change = 0;
        // The bidder's influence points; the change itself with infinite
        // influence points.
        i64 available_influence_points = 0;
        i32 current_bid = 0;

        // npc_auction_does_not_exist, then insufficient_influence_points for
        // a raise without points or a cut without a bid, else ok.
        simulation_query_status_type get_status() const;
    };

    // The auctions an NPC can hold, in definition order, with their total
    // weight.
    struct npc_auction_candidates
    {
        std::vector<const npc_auction_definition*> auctions;
        f32 total_weight = 0.f;
    };

    // What an NPC player holds of its own: so far whether it is dead, its
    // visual, its markets, its initial home planet, and the states its
    // periodic upkeep updates; each is present only when the NPC has it.
    // The operations that need the NPC player take it as their first
    // argument.
    struct npc_state
    {
        bool is_dead = false;
        // Which of the definition's visuals the NPC shows, drawn at its
        // creation; none for a definition without visuals.
        std::optional<u64> visual_index;
        // Present only on the NPC that runs that market.
        std::optional<npc_asset_market_state> metal_market_state;
        std::optional<npc_asset_market_state> crystal_market_state;
        std::optional<npc_exotic_market_state> exotic_market_state;
        std::optional<npc_reputation_state> reputation;
        unit* initial_home_planet = nullptr;
        npc_event_state events;
        std::optional<npc_auction_state> auction_state;
        // The last won auction of each auction definition.
        std::vector<npc_auction_state> auction_history;

        // The NPC's auctions that pass their market constraints and, when
        // asked, have a reward at the NPC level. Warns when there are none.
        npc_auction_candidates make_auction_candidates(const simulation& simulation, const player& npc,
                                                       bool require_reward_at_level) const;
        // No auction running, a home planet in a gravity well, a candidate
        // with a reward and, when a count is given, at least that many
        // playable players that detected the NPC's home well.
        bool can_start_new_auction(const simulation& simulation, const player& npc,
                                   std::optional<u64> required_detection_player_count) const;
        // Starts the auction at the index (the NPC must be able to start
        // one); false when its reward is missing.
        bool start_new_auction(simulation& simulation, player& npc, u64 auction_index,
                               std::optional<u64> required_detection_player_count);
        // Ends the auction once its time is over: rewards, history,
        // statistics and penalties. True when no auction runs any more.
        bool update_auction(simulation& simulation, player& npc);
        // Sends the penalty's raid of the level against one of the player's
        // planets nearest the NPC.
        void apply_auction_penalty(simulation& simulation, player& npc, const npc_auction_penalty& penalty,
                                   i32 reward_level, player& penalized);
        npc_auction_bid_query make_can_change_auction_bid_query(const player& bidder, i32 change) const;
        // Moves influence points into or out of the bidder's bid.
        npc_auction_bid_query try_change_auction_bid(simulation& simulation, player& bidder, i32 change);
        // A raid of the NPC's units from its home well against the target.
        // Source 1: a reputation reward, 2: an auction penalty.
        void send_raid(simulation& simulation, player& npc, u32 raid_source, player* modifier_player,
                       const npc_raid_definition& raid, unit& target);

        // A living NPC's metal market step, crystal market step, events,
        // then its reputation with the step; a dead one is left alone.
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

        // The market of metal or crystal; any other asset type asserts (and
        // gives the metal market).
        std::optional<npc_asset_market_state>& get_asset_market_state(asset_type type);
        const std::optional<npc_asset_market_state>& get_asset_market_state(asset_type type) const;
        // The running market of metal or crystal; none when the NPC runs no
        // such market. Any other asset type asserts and gives none.
        npc_asset_market_state* find_asset_market_state(asset_type type);
        const npc_asset_market_state* find_asset_market_state(asset_type type) const;
        // The uniforms' demand level the market stands at; a level outside
        // the list gives a neutral level (scalars 0). The market must exist.
        npc_market_demand_level get_asset_market_demand_level_definition(const simulation& simulation,
                                                                         asset_type type) const;

        // Credits the player would receive for selling the amount: never
        // more than the amount at the buy price.
        f32 get_npc_market_sell_credits(const player& npc, const player& seller, asset_type type, f32 amount,
                                        const simulation& simulation) const;

        npc_market_asset_buy_query make_can_buy_npc_market_asset_query(const simulation& simulation, const player& npc,
                                                                       const player* buyer, asset_type type,
                                                                       f32 amount) const;
        npc_market_asset_sell_query make_can_sell_npc_market_asset_query(const simulation& simulation,
                                                                         const player& npc, const player* seller,
                                                                         asset_type type, f32 amount) const;
        npc_market_exotic_sell_query make_can_sell_npc_market_exotic_query(const simulation& simulation,
                                                                           const player& npc, const player* seller,
                                                                           exotic_type_index exotic_type) const;

        // The buy query; when it is ok the buyer pays and receives the
        // amount, its statistics count the trade and the market's traded
        // balance grows by the amount.
        npc_market_asset_buy_query try_buy_npc_market_asset(simulation& simulation, const player& npc, player& buyer,
                                                            asset_type type, f32 amount);
        // The sell query; when it is ok the seller gives the amount and
        // receives the credits, its statistics count the trade and the
        // market's traded balance shrinks by the amount.
        npc_market_asset_sell_query try_sell_npc_market_asset(simulation& simulation, const player& npc, player& seller,
                                                              asset_type type, f32 amount);

        // Starts exclusive use of the market of the reward's asset type for
        // the players, until the reward's duration has passed; false (and
        // nothing changes) without such a market, a reward without an
        // exclusive market, or a market already in exclusive use.
        bool try_start_asset_market_exclusive_use(simulation& simulation, player& npc,
                                                  const std::vector<player*>& players,
                                                  const npc_reward_definition& reward);

        // The market step: trades within the cooldown after a demand change
        // are forgotten; a traded balance beyond the NPC level's threshold
        // times the playable players moves the demand one level; exclusive
        // use stops at its expiry tick. Nothing without the market.
        void update_asset_market(simulation& simulation, player& npc, asset_type type);

        // Whether the NPC runs what the modifier type acts on.
        bool is_npc_modifier_type_relevant(npc_modifier_type type) const;

        // "is_dead", "visual_index", "metal_market_state",
        // "crystal_market_state", "exotic_market_state" (each left out when
        // absent), "reputation_state", "initial_home_planet" (by id),
        // "auction_state" (left out when none), "auction_history" (at most
        // 1,024) and "event_state".
        friend void serialize(serializer& s, npc_state& state);
        // F(visual index) + 1 when present, the auction's checksum, the
        // position-weighted history, the two asset markets' checksums, the
        // reputation's checksum, the planet's id, the events' checksum and 1
        // when dead. The exotic market does not count.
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
