#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/exotics/exotic_type.h"

namespace velk
{
    class serializer;

    // The chance that surveying a planet yields an exotic.
    struct bonus_exotic_chance
    {
        velk::exotic_type exotic_type;
        f32 chance = 0.f;
    };

    // "exotic_type" (reading forgets the resolved index), "chance".
    void serialize(serializer& s, bonus_exotic_chance& chance);
} // namespace velk
