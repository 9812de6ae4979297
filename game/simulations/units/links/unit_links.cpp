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
} // namespace velk
