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
} // namespace velk
