#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_id.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"

#include <array>
#include <string>
#include <vector>

namespace velk
{
    class serializer;
    class validation_error_sink;

    // One demand level of the metal and crystal markets: how it scales what
    // players pay and receive, and how the markets window shows it.
    struct npc_market_demand_level
    {
        f32 buy_credits_cost_scalar = 0.f;
        f32 sell_credits_received_scalar = 0.f;
        bool is_visible_in_npc_markets_window = true;
        resource_ptr<localized_text> name;
        resource_id color;
        resource_id hud_icon;
    };

    // "buy_credits_cost_scalar", "sell_credits_received_scalar" (each not
    // finite a reader error), "is_visible_in_npc_markets_window" (left out
    // when true), "name", "color", "hud_icon" (each left out when empty).
    void serialize(serializer& s, npc_market_demand_level& level);
    // F(buy scalar) + F(sell scalar) + the visibility flag.
    u32 make_checksum(const npc_market_demand_level& level);

    // The demand model of the metal and crystal markets.
    struct npc_asset_market_uniforms
    {
        // Per NPC level: the amount per playable player that the traded
        // balance must exceed to move the demand level.
        std::array<f32, 4> demand_level_change_thresholds{};
        // Seconds after a demand change during which trades are forgotten.
        f32 demand_level_change_cooldown_duration = 0.f;
        // Lowest first.
        std::vector<npc_market_demand_level> demand_levels;
        i32 initial_demand_level = 0;
    };

    // "demand_level_change_thresholds", "demand_level_change_cooldown_duration",
    // "demand_levels", "initial_demand_level"; a float that is not finite is a
    // reader error.
    void serialize(serializer& s, npc_asset_market_uniforms& market);

    // One group of NPCs that data refer to by name.
    struct npc_tag_definition
    {
        std::string name;
        resource_ptr<localized_text> localized_name;
    };

    // "name", "localized_name".
    void serialize(serializer& s, npc_tag_definition& tag);

    // NPCs that are allied to each other whenever both take part in a game.
    struct npc_forced_alliance
    {
        // Player definition ids.
        std::vector<resource_id> npcs;
    };

    // "npcs".
    void serialize(serializer& s, npc_forced_alliance& alliance);

    // The game-wide NPC constants: the "npc" block of the player uniforms.
    struct npc_uniforms
    {
        static constexpr u64 max_npc_tag_count = 20;

        // The greatest supply any playable player has used that each NPC
        // level still covers, lowest level first.
        std::array<i32, 4> npc_level_minimum_fleet_supply_thresholds{};
        // The wait between two auctions, one range of seconds per NPC level
        // (the last one for every higher level).
        std::vector<float_range> auction_cooldown_durations;
        npc_asset_market_uniforms asset_market;
        std::vector<npc_tag_definition> npc_tags;
        std::array<resource_ptr<localized_text>, 4> reputation_level_texts{};
        std::vector<npc_forced_alliance> forced_alliances;
        // Seconds from a player's request until an NPC breaks its cease fire
        // with that player.
        f32 break_alliance_duration = 0.f;
        // Whether the block was read: an absent block is not validated.
        bool is_present = false;

        // Each supply threshold must be >= 0; for a present block the market
        // cooldown must be >= 0, there must be demand levels and the initial
        // one among them, and no two tags may share a name. Messages go to
        // the sink and loading goes on.
        void validate(validation_error_sink& errors) const;
        // The position-weighted auction cooldowns, the position-weighted
        // supply thresholds, the position-weighted F of
        // the demand change thresholds, F(cooldown), the position-weighted
        // demand levels, the initial demand level, the position-weighted tag
        // names and forced alliances, F(break_alliance_duration). The texts
        // do not count.
        u32 make_checksum() const;
    };

    // "auction_cooldown_durations" (each [minimum, maximum], left out when
    // empty), "npc_level_minimum_fleet_supply_thresholds" (four integers,
    // left out when all 0), "asset_market", "npc_tags" (at most 20),
    // "reputation_level_texts", "forced_alliances" (each left out when
    // empty) and "break_alliance_duration" (left out when 0; not finite or
    // negative is a reader error). Reading marks the block present.
    void serialize_npc_uniforms(serializer& s, npc_uniforms& uniforms);
    void serialize(serializer& s, npc_uniforms& uniforms);
} // namespace velk
