#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // How a player's game ended: how it was decided, whether the player won,
    // and a detail of the decision.
    struct player_victory_state
    {
        u32 value = 0;
        bool won = false;
        u32 detail = 0;
    };

    // "value", "won", "detail".
    void serialize(serializer& s, player_victory_state& state);
} // namespace velk
