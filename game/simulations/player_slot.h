#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/colors/playable_player_visuals_state.h"
#include "game/simulations/players/player_index.h"
#include "game/uniforms/player_uniforms.h"

#include <optional>
#include <string>

namespace velk
{
    // Who holds a lobby seat.
    enum class player_slot_status : u32
    {
        open = 0,
        closed = 1,
        human = 2,
        ai = 3,
    };

    // One lobby seat as the game starts.
    struct player_slot
    {
        player_slot_status status = player_slot_status::open;
        // The faction picked: a random pickable one or the one named.
        player_pick pick;
        player_index team_index;
        playable_player_visuals_state visuals;
        std::u16string name;
        u32 ai_difficulty = 0;
        u32 ai_behavior = 0;
        // A human connected to the game holds the seat.
        std::optional<u32> connection_id;
    };
} // namespace velk
