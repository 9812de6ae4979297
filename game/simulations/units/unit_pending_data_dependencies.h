#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;

    // What a unit waits for before its data may change (none are tracked yet).
    struct unit_pending_data_dependencies
    {
        this_unit_ptr this_unit;
    };

    // Nothing is stored yet: the dependencies come with the unit orders.
    inline void serialize(serializer&, unit_pending_data_dependencies&) {}
} // namespace velk
