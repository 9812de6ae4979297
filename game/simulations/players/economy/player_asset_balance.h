#pragma once

#include "game/simulations/exotics/exotic_counts.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/queries/simulation_query_status.h"

namespace velk
{
    class player;
    class player_uniforms;

    // The player's balances are its command state's assets and exotic
    // counts until the player economy keeps its own records.

    // What goes back for a price: all of it when full, else the price scaled
    // by the uniforms' refund fraction (clamped to [0, 1]).
    asset_values get_refund_asset_values(const player_uniforms& uniforms, const asset_values& price, bool full);

    // Adds the positive amounts to the player's balances; a sum that would
    // not be finite stays at the largest float.
    void give_player_assets(player& player, const asset_values& amounts);

    // ok, or for the first asset the balance does not cover,
    // insufficient_credits, insufficient_metal or insufficient_crystal.
    simulation_query_status get_consume_player_assets_status(const player& player, const asset_values& amounts);

    // Takes the positive amounts from the player's balances (the caller
    // checked that they cover them).
    void consume_player_assets(player& player, const asset_values& amounts);

    // Whether the player can pay a price: the price and, for each asset with
    // a positive price, what its balance lacks (nothing for a player with
    // infinite assets).
    struct can_consume_assets_query
    {
        asset_values price;
        asset_values missing;

        // The first asset short, in credits, metal, crystal order:
        // insufficient_credits, insufficient_metal or insufficient_crystal;
        // else ok.
        simulation_query_status get_status() const;
    };

    can_consume_assets_query make_can_consume_assets_query(const player& player, const asset_values& price);

    // Whether the player holds the exotics asked for: the counts, the last
    // kind found short and the total missing.
    struct exotic_reservation_query
    {
        exotic_counts counts;
        bool is_missing = false;
        // May have no value when the kind asked for was none.
        exotic_type_index missing_exotic_type;
        u64 missing_count = 0;

        // insufficient_exotics naming the missing kind, else ok.
        simulation_query_status get_status() const;
    };

    // Nothing is missing for a player with infinite exotics; a kind beyond
    // the ten held is missing and ends the walk.
    exotic_reservation_query make_exotic_reservation_query(const player& player, const exotic_counts& counts);

    // Takes the counts from the player's exotics unless it has infinite
    // exotics; the caller checked that it holds them.
    void consume_player_exotics(player& player, const exotic_counts& counts);

    // Adds each count to the player's exotics of its kind; a pair without a
    // kind or beyond the kinds held is passed over, a count saturates.
    void give_player_exotics(player& player, const exotic_counts& counts);
} // namespace velk
