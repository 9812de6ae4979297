#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_track_level_definition.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/trade_points.h"

#include <array>
#include <cstddef>
#include <optional>

#include <string>
#include <vector>

namespace velk
{
    class npc_reward_definition;
    class serializer;
    class validation_error_sink;

    // One auction an NPC faction holds. Its terms come with the NPC
    // factions.
    struct npc_auction_definition
    {
        friend bool operator==(const npc_auction_definition&, const npc_auction_definition&) = default;
    };

    void serialize(serializer& s, npc_auction_definition& auction);

    // One look an NPC can take, drawn when the NPC is created. So far its
    // name; the icon, portrait and colours come with the NPC factions.
    struct npc_visual_definition
    {
        resource_ptr<localized_text> name;
    };

    // "name".
    void serialize(serializer& s, npc_visual_definition& visual);

    // A market an NPC can run. So far the weight by which the game start
    // prefers it over other NPCs for the market; prices come with the NPC
    // factions.
    struct npc_market_definition
    {
        f32 market_weight = 0.f;

        friend bool operator==(const npc_market_definition&, const npc_market_definition&) = default;
    };

    // "market_weight".
    void serialize(serializer& s, npc_market_definition& market);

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

    // The "npc" part of a player definition: its presence makes the faction
    // an NPC. So far the alliances it starts with and its auctions; the
    // visuals, markets, reputation and the rest come with the NPC factions.
    struct npc_definition
    {
        bool start_allied_to_playable_players = false;
        bool start_allied_to_other_npc_players = false;
        bool start_allied_to_militia_npc_players = false;
        std::vector<npc_auction_definition> auctions;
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
        std::optional<npc_market_definition> metal_market;
        std::optional<npc_market_definition> crystal_market;
        std::optional<npc_market_definition> exotic_market;
        std::optional<npc_reputation_definition> reputation;
        // Seconds from a player's request until an NPC breaks its cease fire
        // with that player; read from the player uniforms' record.
        f32 break_alliance_duration = 0.f;
    };

    // The three start-allied flags (left out when false), then "auctions"
    // (left out when empty), "simple_can_ever_be_colonized_planet_types"
    // (type names, left out when empty), "simple_planet_level" (left out
    // when none), "simple_planet_tracks" (one object per track name; a
    // missing track keeps an empty level), "simple_trade_capacity" (left out
    // when zero), "visuals" (left out when empty), "metal_market",
    // "crystal_market", "exotic_market" and "reputation" (each left out when
    // absent) and "break_alliance_duration" (left out when 0, not finite or
    // negative a reader error).
    void serialize(serializer& s, npc_definition& definition);
    u32 make_checksum_npc_definition(const npc_definition& definition);
} // namespace velk
