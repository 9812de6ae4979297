#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"
#include "engine/utility/integer_types.h"

#include <string_view>

namespace velk
{
    // The six sides of a basis.
    enum class facing : u32
    {
        up = 0,
        down = 1,
        left = 2,
        right = 3,
        front = 4,
        back = 5,
        count = 6,
    };

    // "up", "down", "left", "right", "front", "back"; the count asserts and
    // names itself "???", other values have the empty name.
    std::string_view facing_to_string(facing value);

    inline std::string_view to_string(facing value)
    {
        return facing_to_string(value);
    }

    // The basis row of the side, negated for down, left and back: up is row 1,
    // right row 0, front row 2. The count asserts; every other value that is
    // not a side gives the zero vector.
    float3 get_facing_direction(const float3x3& basis, facing value);

    // The side whose direction makes the smallest angle with the direction;
    // the first one on ties. A direction that compares with none (NaN) is
    // asserted and gives front.
    facing find_facing(const float3& direction, const float3x3& basis);
} // namespace velk
