#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_type_index.h"
#include "game/simulations/players/economy/asset_type.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/queries/simulation_query_status.h"

#include <optional>

namespace velk
{
    // Whether a player may buy metal or crystal at an NPC's market, and at
    // what price.
    struct npc_market_asset_buy_query
    {
        velk::asset_type asset_type = velk::asset_type::metal;
        f32 amount = 0.f;
        bool has_market = false;
        bool is_npc_dead = false;
        bool has_alliance = false;
        bool has_revealed_npc = false;
        // The price in credits and what the buyer's balance lacks.
        can_consume_assets_query assets_check;
        // Present while the market is in exclusive use: whether the player
        // may use it.
        std::optional<bool> exclusive_use;

        // In order: npc_market_does_not_exist, npc_market_is_dead,
        // npc_market_is_not_discovered, npc_market_requires_alliance,
        // npc_market_does_not_match_exclusive_player, then the assets
        // check's status.
        simulation_query_status get_status() const;
    };

    // Whether a player may sell metal or crystal at an NPC's market, and
    // what it would receive.
    struct npc_market_asset_sell_query
    {
        velk::asset_type asset_type = velk::asset_type::metal;
        f32 amount = 0.f;
        bool has_market = false;
        bool is_npc_dead = false;
        bool has_alliance = false;
        bool has_revealed_npc = false;
        // The sold amount as the price, and what the seller's balance lacks.
        can_consume_assets_query assets_check;
        f32 credits_received = 0.f;
        std::optional<bool> exclusive_use;

        // In the buy query's order.
        simulation_query_status get_status() const;
    };

    // Whether a player may sell one exotic of a kind at the exotic market,
    // and what the NPC offers for it.
    struct npc_market_exotic_sell_query
    {
        bool has_exotic_market = false;
        bool npc_wants_exotic = false;
        bool is_npc_dead = false;
        bool has_alliance = false;
        bool has_revealed_npc = false;
        exotic_reservation_query exotics_check;
        f32 credits_offered = 0.f;

        // In order: npc_market_does_not_exist,
        // npc_market_does_not_want_exotic, npc_market_is_dead,
        // npc_market_is_not_discovered, npc_market_requires_alliance, then
        // the exotics check's status.
        simulation_query_status get_status() const;
    };
} // namespace velk
