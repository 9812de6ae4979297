#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class serializer;
    struct player_unity_definition;

    // A player's unity mana. The unity abilities come with the players.
    class player_unity
    {
      public:
        // The maximum and restore rate from the definition (the empire
        // modifiers come with the player economy); the current mana is kept.
        void update_mana_limits(const player_unity_definition& definition);

        f32 current_mana = 0.f;
        f32 max_mana = 0.f;
        // Per second.
        f32 mana_restore_rate = 0.f;
    };

    // "current_mana", "max_mana", "mana_restore_rate".
    void serialize(serializer& s, player_unity& unity);
    // F of each of the three values.
    u32 make_checksum(const player_unity& unity);
} // namespace velk
