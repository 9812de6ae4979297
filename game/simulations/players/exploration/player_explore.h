#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class simulation;

    // What a player has explored. Exploration comes with the player territory.
    class player_explore
    {
      public:
        // Explores what the player's units reveal.
        void update(simulation&) {}
    };
} // namespace velk
