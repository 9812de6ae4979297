#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;

    // What a loot unit is made with. Its contents come with the unit components.
    struct unit_loot_params
    {
    };

    // The component of a loot unit.
    class unit_loot_data
    {
      public:
        explicit unit_loot_data(const unit_loot_params& = {}) {}

        void update(simulation&, f32) {}

        this_unit_ptr this_unit;
    };

    // Nothing is stored yet: the contents come with the unit components.
    inline void serialize(serializer&, unit_loot_data&) {}
} // namespace velk
