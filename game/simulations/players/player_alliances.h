#pragma once

#include "engine/utility/integer_types.h"

#include <set>
#include <utility>

namespace velk
{
    // The kinds of alliance between two players.
    enum class player_alliance_type : u32
    {
        cease_fire = 0,
        share_vision = 1,
        synergy = 2,
        count = 3,
    };

    // The alliances a player holds with others, by kind and the other's
    // player index. Offers and their acceptance come with the players.
    class player_alliances
    {
      public:
        bool has_alliance(player_alliance_type type, u16 player_index) const
        {
            return _alliances.count({type, player_index}) != 0;
        }
        void add_alliance(player_alliance_type type, u16 player_index) { _alliances.insert({type, player_index}); }

      private:
        std::set<std::pair<player_alliance_type, u16>> _alliances;
    };
} // namespace velk
