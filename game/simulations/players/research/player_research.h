#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class simulation;

    // A player's research. It comes with the player territory and research.
    class player_research
    {
      public:
        void update(simulation&, f32) {}
    };
} // namespace velk
