#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class simulation;

    // A player's culture. It comes with the player territory.
    class player_culture
    {
      public:
        void update(simulation&) {}
    };
} // namespace velk
