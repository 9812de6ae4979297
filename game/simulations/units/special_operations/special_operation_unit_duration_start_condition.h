#pragma once

#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // When the idle time of a special operation unit starts to count.
    enum class special_operation_unit_duration_start_condition : u32
    {
        immediately = 0,
        when_planet_is_not_enemy = 1,
        when_gravity_well_has_no_attackable_enemy_units = 2,
        count = 3,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(special_operation_unit_duration_start_condition value);
} // namespace velk
