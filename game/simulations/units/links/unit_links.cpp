#include "game/simulations/units/links/unit_links.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void add_player_link_change(unit_link_change_kind kind, player& linked, unit& link_owner)
    {
        std::unordered_map<player*, u32>& players = link_owner.get_links().players;
        if (kind == unit_link_change_kind::add)
        {
            ++players[&linked];
            return;
        }
        const auto found = players.find(&linked);
        if (!VELK_CHECK(found != players.end()))
        {
            return;
        }
        if (--found->second == 0)
        {
            players.erase(found);
        }
    }

    namespace
    {
        void unit_links_change_one_side(unit_link_change_kind kind, unit& link_owner, unit& linked)
        {
            std::unordered_map<unit*, u32>& units = link_owner.get_links().units;
            if (kind == unit_link_change_kind::add)
            {
                ++units[&linked];
                return;
            }
            const auto found = units.find(&linked);
            if (!VELK_CHECK(found != units.end()))
            {
                return;
            }
            if (--found->second == 0)
            {
                units.erase(found);
            }
        }
    } // namespace

    void add_unit_link_change(unit_link_change_kind kind, unit& a, unit& b)
    {
        unit_links_change_one_side(kind, a, b);
        unit_links_change_one_side(kind, b, a);
    }
} // namespace velk
