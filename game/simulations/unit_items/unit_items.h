#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class simulation;

    // The items a unit carries in its slots. The slots and items come with
    // the unit items.
    class unit_items
    {
      public:
        // The items' per-run update; the tick runs it twice, with false then true.
        void update(simulation&, f32, bool) {}

        this_unit_ptr this_unit;
    };
} // namespace velk
