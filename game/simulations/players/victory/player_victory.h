#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class simulation;

    // Whether a player has won or lost. The conditions come with the players; checking them may end the game.
    class player_victory
    {
      public:
        void update(simulation&) {}
    };
} // namespace velk
