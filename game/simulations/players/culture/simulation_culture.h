#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class simulation;

    // The culture spread over the gravity wells. It comes with the player
    // territory.
    class simulation_culture
    {
      public:
        void update(simulation&, f32) {}
    };
} // namespace velk
