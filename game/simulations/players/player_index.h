#pragma once

#include "engine/utility/named_integral.h"

namespace velk
{
    struct player_index_tag;
    // A player's place in the game: 0 to 9 for playable players, above for
    // NPC players; no value for none.
    using player_index = named_integral<u16, player_index_tag>;

    inline constexpr u16 playable_player_count = 10;
} // namespace velk
