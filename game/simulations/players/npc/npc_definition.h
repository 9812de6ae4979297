#pragma once

#include "engine/utility/integer_types.h"

#include <string>
#include <vector>

namespace velk
{
    class serializer;

    // One auction an NPC faction holds. Its terms come with the NPC
    // factions.
    struct npc_auction_definition
    {
        friend bool operator==(const npc_auction_definition&, const npc_auction_definition&) = default;
    };

    void serialize(serializer& s, npc_auction_definition& auction);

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
    };

    // The three start-allied flags (left out when false), then "auctions"
    // (left out when empty), "simple_can_ever_be_colonized_planet_types"
    // (type names, left out when empty).
    void serialize(serializer& s, npc_definition& definition);
    u32 make_checksum_npc_definition(const npc_definition& definition);
} // namespace velk
