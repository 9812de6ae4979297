#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class formation;

    // A unit's membership of a formation; none while it flies alone.
    struct unit_formation_member
    {
        formation* _formation = nullptr;

        this_unit_ptr this_unit;
    };
} // namespace velk
