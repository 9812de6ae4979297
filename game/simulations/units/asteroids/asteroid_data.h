#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    // The component of an asteroid. Its attached structures and resources
    // come with the unit components.
    struct asteroid_data
    {
        this_unit_ptr this_unit;
    };
} // namespace velk
