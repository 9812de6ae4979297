#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;

    // The unity part of a player definition: the player's unity mana pool.
    // So far its base size and restore rate; the unity abilities come with
    // the players.
    struct player_unity_definition
    {
        f32 base_max_mana = 0.f;
        // Per second.
        f32 base_mana_restore_rate = 0.f;
    };

    // "base_max_mana" and "base_mana_restore_rate", each 0 when absent.
    void serialize(serializer& s, player_unity_definition& definition);
} // namespace velk
