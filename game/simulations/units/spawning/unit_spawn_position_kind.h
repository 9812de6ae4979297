#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    // How the units a spawner creates face.
    enum class unit_spawn_position_kind : u32
    {
        given_direction = 0,
        random_direction = 1,
        toward_fixture = 2,
        away_from_fixture = 3,
        toward_around_unit = 4,
        away_from_around_unit = 5,
        count = 6,
    };
} // namespace velk
