#pragma once

#include "game/simulations/exotics/exotic_counts.h"

namespace velk
{
    class player;
    class simulation;
    struct purchase_source;

    // Readies the exotics of a purchase under its reservation; nothing with
    // infinite exotics. For each pair: takes back, one at a time and at
    // most count times, exotics of the type set aside for research subjects
    // still waiting; then sets aside free held exotics of the type, and for
    // each one still missing orders one built (with market help).
    void reserve_purchase_exotics(simulation& simulation, player& player, const exotic_counts& exotics,
                                  const purchase_source& reservation);
} // namespace velk
