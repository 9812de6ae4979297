#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class checksum_trace;
    class serializer;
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

    // Nothing is stored yet: the slots and items come with the unit items.
    inline void serialize(serializer&, unit_items&) {}
    // 0 until the items land; with a trace, writes "unit.items:{}".
    u32 make_checksum(const unit_items& items, checksum_trace* trace);
} // namespace velk
