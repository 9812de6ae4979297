#pragma once

#include "engine/utility/integer_types.h"

#include <optional>

namespace velk
{
    class player;
    class simulation;

    // One market an NPC runs (metal or crystal). Its demand and exclusive
    // deals come with the NPC factions.
    struct npc_market_state
    {
        void update(simulation&, player&, f32) {}
    };

    // An NPC's reputation with the playable players. It comes with the NPC
    // factions.
    struct npc_reputation_state
    {
        void update(simulation&, player&, f32) {}
    };

    // An NPC's events. They come with the NPC factions.
    struct npc_event_state
    {
        void update(simulation&, player&) {}
    };

    // What an NPC player holds of its own: so far whether it is dead and
    // the states its periodic upkeep updates; each is present only when the
    // NPC has it.
    struct npc_state
    {
        bool is_dead = false;
        std::optional<npc_market_state> metal_market;
        std::optional<npc_market_state> crystal_market;
        npc_event_state events;
        std::optional<npc_reputation_state> reputation;

        // A living NPC's metal market, crystal market, events, then its
        // reputation with the step; a dead one is left alone.
        void update(simulation& simulation, player& owner, f32 step_seconds);
    };
} // namespace velk
