#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "game/simulations/players/ai/player_ai_difficulty.h"
#include "game/simulations/players/ai/player_ai_params.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/trade_points.h"
#include "game/simulations/players/npc/npc_raid_definition.h"
#include "game/simulations/units/spawning/spawn_units_definition.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>

#include <string>
#include <vector>

namespace velk
{
    class npc_reward_definition;
    class serializer;
    class validation_error_sink;

    // NPC levels run from 0 to 3.
    inline constexpr u64 max_npc_level_count = 4;

    // The market an NPC must run to offer an auction.
    enum class npc_auction_constraint : u32
    {
        is_metal_market = 0,
        is_crystal_market = 1,
        count = 2,
    };

    std::string_view to_string(npc_auction_constraint constraint);

    // The raids an auction sends against the players that did not win it,
    // by reward level.
    struct npc_auction_penalty
    {
        resource_ptr<localized_text> description;
        std::array<npc_raid_level_definition, max_npc_level_count> levels{};
    };

    // "description", "levels" (exactly four).
    void serialize(serializer& s, npc_auction_penalty& penalty);

    // One auction an NPC faction holds: how often it is picked, how long
    // players bid, the reward by level and an optional penalty.
    struct npc_auction_definition
    {
        f32 weight = 0.f;
        // Seconds.
        f32 bid_duration = 0.f;
        std::optional<npc_auction_constraint> constraint;
        // By reward level; an empty id gives nothing at that level.
        std::array<resource_ptr<npc_reward_definition>, max_npc_level_count> rewards{};
        std::optional<npc_auction_penalty> penalty;

        // The reward of a level 0 to 3; none when its id is empty or names
        // no reward.
        const npc_reward_definition* get_reward_at_level(i32 level) const;

        // Weight and bid duration above 0, every named reward an existing
        // reward usable at once without a target, the penalty's raids.
        void validate(validation_error_sink& errors) const;

        // Everything but the penalty's description.
        friend bool operator==(const npc_auction_definition& a, const npc_auction_definition& b);
    };

    bool operator==(const npc_auction_definition& a, const npc_auction_definition& b);

    // "weight", "bid_duration", "constraint" (by name, left out when
    // absent), "rewards" (exactly four ids), "penalty" (left out when
    // absent).
    void serialize(serializer& s, npc_auction_definition& auction);
    // F(weight) + F(bid duration) + (constraint + 1, or 0) + the reward ids'
    // texts times their level number + the penalty raids' checksums times
    // their level number.
    u32 make_checksum(const npc_auction_definition& auction);

    // What an NPC's event does when it runs.
    enum class npc_event_type : u32
    {
        raid = 0,
        count = 1,
    };

    std::string_view to_string(npc_event_type type);

    // One event of an NPC's weighted list.
    struct npc_event_definition
    {
        f32 weight = 0.f;
        // Seconds before the NPC's first event, and before every later one.
        float_range initial_cooldown;
        float_range cooldown_duration;
        // Seconds; absent: the event completes when it becomes due.
        std::optional<f32> running_duration;
        npc_event_type event_type = npc_event_type::raid;
        // By NPC level.
        std::array<npc_raid_level_definition, max_npc_level_count> raid_levels{};

        friend bool operator==(const npc_event_definition&, const npc_event_definition&) = default;
    };

    // "weight", "initial_cooldown", "cooldown_duration", "running_duration"
    // (left out when absent), "event_type" (by name), "raid_levels" (exactly
    // four, for raids only).
    void serialize(serializer& s, npc_event_definition& event);
    // F(weight) + both ranges' checksums + (F(running duration) + 1, or 0) +
    // the type + the raid levels' checksums times their level number.
    u32 make_checksum(const npc_event_definition& event);

    // One look an NPC can take, drawn when the NPC is created. So far its
    // name; the icon, portrait and colours come with the NPC factions.
    struct npc_visual_definition
    {
        resource_ptr<localized_text> name;
    };

    // "name".
    void serialize(serializer& s, npc_visual_definition& visual);

    // The metal or crystal market an NPC can run: the weight by which the
    // game start prefers it over other NPCs for the market, and its base
    // prices in credits per unit, seen from the player.
    struct npc_asset_market_definition
    {
        f32 market_weight = 0.f;
        // What a player receives for each unit it sells.
        f32 sell_price = 0.f;
        // What a player pays for each unit it buys.
        f32 buy_price = 0.f;

        friend bool operator==(const npc_asset_market_definition&, const npc_asset_market_definition&) = default;
    };

    // "market_weight", "sell_price", "buy_price" (each required and finite).
    void serialize(serializer& s, npc_asset_market_definition& market);

    // What the NPC pays for one exotic of a kind.
    struct npc_exotic_market_exotic_type_definition
    {
        f32 sell_credits_amount = 0.f;

        friend bool operator==(const npc_exotic_market_exotic_type_definition&,
                               const npc_exotic_market_exotic_type_definition&) = default;
    };

    // The exotic market an NPC can run: its weight for the game start and
    // the exotics it buys, by exotic type name.
    struct npc_exotic_market_definition
    {
        f32 market_weight = 0.f;
        std::map<std::string, npc_exotic_market_exotic_type_definition> exotic_types;

        friend bool operator==(const npc_exotic_market_definition&, const npc_exotic_market_definition&) = default;
    };

    // "market_weight" (required and finite) and "exotic_types" (left out
    // when empty): an array of {"exotic_name", "exotic_definition":
    // {"sell_credits_amount"}}; a name given twice is a reader error.
    void serialize(serializer& s, npc_exotic_market_definition& market);

    // What one reputation level with an NPC costs. The NPC modifiers a level
    // grants come with the player modifiers.
    struct npc_reputation_level_definition
    {
        i32 influence_point_cost = 0;

        friend bool operator==(const npc_reputation_level_definition&,
                               const npc_reputation_level_definition&) = default;
    };

    // "influence_point_cost" (required).
    void serialize(serializer& s, npc_reputation_level_definition& level);

    // A reward an NPC offers from a reputation level on.
    struct npc_reputation_reward_definition
    {
        resource_ptr<npc_reward_definition> reward;
        // 0 to 3; also the reward's column in the reputation panel.
        i32 required_reputation_level = 0;
        // Paid per use.
        i32 influence_point_cost = 0;
        // Seconds after a use before the next.
        f32 cooldown_duration = 0.f;
        // The reward is offered only by an NPC that runs this market.
        std::optional<asset_type> required_asset_market;
    };

    // "reward" and "required_reputation_level" (required),
    // "influence_point_cost" and "cooldown_duration" (left out when 0, the
    // duration finite), "required_asset_market" (by name, left out when
    // none).
    void serialize(serializer& s, npc_reputation_reward_definition& reward);

    // An NPC faction's reputation with the players: its presence gives the
    // NPC a reputation state. Four levels, each bought with influence points,
    // and the rewards the levels open.
    struct npc_reputation_definition
    {
        static constexpr i32 max_level = 3;
        static constexpr u64 level_count = 4;
        // A reward list longer than this is a reader error: only the first
        // reward of each of the four levels is ever offered.
        static constexpr u64 max_reward_count = 64;

        std::array<npc_reputation_level_definition, level_count> levels{};
        std::vector<npc_reputation_reward_definition> rewards;
    };

    // "levels" (exactly four), "rewards" (at most 64).
    void serialize(serializer& s, npc_reputation_definition& reputation);
    // Over the levels (position-weighted: the cost) plus over the rewards
    // (position-weighted: the reward id's text sum + the level + the cost +
    // F(cooldown) + the market's asset type when present).
    u32 make_checksum(const npc_reputation_definition& reputation);
    // Each reward's id names an NPC reward, its cost and cooldown are not
    // negative, its level lies in 0 to 3 and no other reward of the same
    // level came before it.
    void validate_npc_reputation_definition(const npc_reputation_definition& reputation, validation_error_sink& errors);

    // The units placed for a militia NPC while the supply budget reaches the
    // threshold.
    struct npc_militia_spawn_unit_definition
    {
        spawn_units_definition spawned_units;
        i32 supply_threshold = 0;
    };

    // "spawned_units", "supply_threshold".
    void serialize(serializer& s, npc_militia_spawn_unit_definition& entry);

    // Its presence makes the NPC a militia. The galaxy generator places its
    // units.
    struct npc_militia_definition
    {
        std::vector<npc_militia_spawn_unit_definition> militia_spawn_units;
    };

    // "militia_spawn_units".
    void serialize(serializer& s, npc_militia_definition& militia);

    // The "npc" part of a player definition: its presence makes the faction
    // an NPC. So far the alliances it starts with and its auctions; the
    // visuals, markets, reputation and the rest come with the NPC factions.
    struct npc_definition
    {
        bool start_allied_to_playable_players = false;
        bool start_allied_to_other_npc_players = false;
        bool start_allied_to_militia_npc_players = false;
        std::vector<npc_auction_definition> auctions;
        std::vector<npc_event_definition> events;
        // The planet types the NPC can ever colonize, in place of the
        // player definition's planet types.
        std::vector<std::string> simple_can_ever_be_colonized_planet_types;
        // The level of every planet the faction owns, whatever its tracks
        // say; the largest i32 when the faction states none.
        static constexpr i32 no_simple_planet_level = 2147483647;
        i32 simple_planet_level = no_simple_planet_level;
        // The level definition each track of the faction's planets uses at
        // every level, indexed by track type.
        std::array<planet_track_level_definition, static_cast<std::size_t>(planet_track_type::count)>
            simple_planet_tracks{};
        // The trade capacity of every planet the faction owns; none while
        // all four values are 0.
        trade_points simple_trade_capacity;
        std::vector<npc_visual_definition> visuals;
        std::optional<npc_asset_market_definition> metal_market;
        std::optional<npc_asset_market_definition> crystal_market;
        std::optional<npc_exotic_market_definition> exotic_market;
        std::optional<npc_reputation_definition> reputation;
        std::optional<npc_militia_definition> militia;
        // The NPC's computer player: with parameters the NPC plays as a
        // defensive computer player of this difficulty.
        player_ai_difficulty ai_difficulty = player_ai_difficulty::hard;
        std::optional<player_ai_params> ai_params;

        // So far the markets: each asset market's prices must be > 0, and an
        // NPC that does not start allied to the playable players may run no
        // market.
        void validate(validation_error_sink& errors) const;

        // The market of metal or crystal; any other asset type asserts and
        // gives none.
        const std::optional<npc_asset_market_definition>& get_asset_market_definition(asset_type type) const;
    };

    // The three start-allied flags (left out when false), then "auctions"
    // and "events" (each left out when empty),
    // "simple_can_ever_be_colonized_planet_types"
    // (type names, left out when empty), "simple_planet_level" (left out
    // when none), "simple_planet_tracks" (one object per track name; a
    // missing track keeps an empty level), "simple_trade_capacity" (left out
    // when zero), "visuals" (left out when empty), "metal_market",
    // "crystal_market", "exotic_market" and "reputation" (each left out when
    // absent), "militia" (left out when absent), "ai_difficulty" (by name,
    // left out when "hard") and "ai_params" (left out when absent).
    void serialize(serializer& s, npc_definition& definition);
    u32 make_checksum_npc_definition(const npc_definition& definition);
    // The auctions' and events' checks, each under its index.
    void validate_npc_definition(const npc_definition& definition, validation_error_sink& errors);
} // namespace velk
