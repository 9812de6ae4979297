#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;

    // The component of a unit that gains experience levels: it starts at
    // level 0 with no experience. Levelling comes with the unit components.
    struct unit_levels
    {
        u32 level = 0;
        f32 experience = 0.f;

        this_unit_ptr this_unit;
    };

    // "level", "experience".
    void serialize(serializer& s, unit_levels& levels);
    // The level + F(experience).
    u32 make_checksum(const unit_levels& levels);
} // namespace velk
