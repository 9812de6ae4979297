#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class simulation;

    // A player's assets: credits, metal and crystal. They come with the player economy.
    class player_assets
    {
      public:
        void update(simulation&, f32) {}
    };
} // namespace velk
