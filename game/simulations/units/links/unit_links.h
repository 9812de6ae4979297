#pragma once

#include "engine/utility/integer_types.h"

#include <unordered_map>

namespace velk
{
    class player;
    class unit;

    // The units and players linked to a unit, each with the number of links,
    // so that releasing the unit can tell them. Looked up only, never walked
    // in an order that matters. The link rules come with the unit components.
    struct unit_links
    {
        std::unordered_map<unit*, u32> units;
        std::unordered_map<player*, u32> players;
    };

    enum class unit_link_change_kind : u32
    {
        remove = 0,
        add = 1,
    };

    // Links the unit to the player (one more link) or unlinks it (one less;
    // the player leaves at none, and it must have been linked). Applied at
    // once: link changes are not queued for a later commit so far.
    void add_player_link_change(unit_link_change_kind kind, player& linked, unit& link_owner);
    // Links two units both ways (one more link on each side) or unlinks
    // them (one less; an entry leaves at none). A unit that points at
    // another (a target, a destination, a collector) links itself to it, so
    // that the other's release finds it.
    void add_unit_link_change(unit_link_change_kind kind, unit& a, unit& b);
} // namespace velk
