#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_type.h"
#include "game/simulations/players/economy/asset_values.h"

namespace velk
{
    class player;
    class simulation;
    struct purchase_source;

    // What the unit factories ask of a player's economy. Assets, prices and
    // markets come with the player economy: until then a purchase, a refund
    // and the release of exotic reservations are only recorded (stand_in_calls.h). Held exotics are real: they are
    // counted, taken and given back.

    // Pays the price for the source (buying at NPC markets first with the
    // flag).
    void make_unit_purchase(simulation& simulation, player& buyer, const asset_values& price, bool will_use_market,
                            const purchase_source& source);
    // Gives the assets back with the asset delta source "refund".
    void give_refund(simulation& simulation, player& receiver, const asset_values& refund);
    // The whole price at no progress, else the price scaled by the uniforms'
    // refund fraction (clamped to 0..1).
    asset_values get_refund_asset_values(const simulation& simulation, const asset_values& price, f32 progress);
    // Lets go of every exotic reservation held for the source.
    void release_exotic_reservations(simulation& simulation, player& owner, const purchase_source& source);

    // Held exotics of the type that the source may use: the free ones and
    // those reserved for it.
    u64 count_available_exotics(const player& owner, exotic_type_index type, const purchase_source& source);
    // Takes the price from the held exotics, reserved ones of the source
    // first; the caller has checked that everything is available.
    void take_exotics(player& owner, const exotic_type_count_vector& price, const purchase_source& source);
    // Gives the player count more exotics of the type.
    void add_owned_exotics(player& owner, exotic_type_index type, u64 count);

    // The recorded lines: "purchase {player} {credits} {metal} {crystal}
    // {market} {source id}", "refund {player} {credits} {metal} {crystal}",
    // "release_exotics {player} {source id}".
} // namespace velk
