#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/entities/entity.h"

namespace velk
{
    class serializer;

    enum class player_bookmark_change_type : u32
    {
        add = 0,
        remove = 1,
        move = 2,
        count = 3,
    };

    // One edit of a player's bookmark pages, as the HUD makes it and every
    // peer applies it.
    struct player_bookmark_change
    {
        player_bookmark_change_type type = player_bookmark_change_type::add;
        u64 page = 0;
        named_integral<u64> index;
        named_integral<u64> move_to_page;
        named_integral<u64> move_to_index;
        entity_id unit_id;

        friend bool operator==(const player_bookmark_change&, const player_bookmark_change&) = default;
    };

    // "type" (a number; 3 or more is a reader error), "page", then "index",
    // "move_to_page", "move_to_index" and "unit_id", each left out without a
    // value.
    void serialize(serializer& s, player_bookmark_change& change);

    // The wrapping sum of the six fields' low 32 bits (raw values).
    u32 make_checksum_player_bookmark_change(const player_bookmark_change& change);
} // namespace velk
