#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;

    // The component of an asteroid. Its attached structures and resources
    // come with the unit components.
    struct asteroid_data
    {
        this_unit_ptr this_unit;
    };

    // Nothing is stored yet: the attached structures come with the unit
    // components.
    inline void serialize(serializer&, asteroid_data&) {}
} // namespace velk
