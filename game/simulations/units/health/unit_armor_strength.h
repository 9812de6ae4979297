#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class unit;

    // The unit's armour strength: its health definition's value at the
    // unit's level (the last level beyond them); 0 without a health part.
    f32 get_unit_armor_strength(const unit& armored);
} // namespace velk
