#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class simulation;

    // A player's exotics and exotic deliverables. They come with the player economy.
    class player_exotics
    {
      public:
        // Recounts the player's active exotic factories.
        void update_exotic_factories() {}
        void update_deliverables(simulation&, f32) {}
    };
} // namespace velk
