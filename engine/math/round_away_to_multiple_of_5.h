#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // x rounded away from zero to a multiple of 5 (7 gives 10, -7 gives -10);
    // a multiple of 5 stays as it is.
    f32 round_away_to_multiple_of_5(f32 x);
} // namespace velk
