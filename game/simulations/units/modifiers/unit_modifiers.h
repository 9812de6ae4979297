#pragma once

#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;

    // The modifier values of a unit. The fifty values come with the unit
    // components.
    class unit_modifiers
    {
      public:
        // Recomputes the values from their sources.
        void update_modifier_values() {}

        this_unit_ptr this_unit;
    };

    // Nothing is stored yet: the fifty values come with the unit components.
    inline void serialize(serializer&, unit_modifiers&) {}
} // namespace velk
