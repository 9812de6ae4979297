#pragma once

#include "engine/math/int2.h"
#include "engine/utility/assert.h"
#include "engine/utility/integer_types.h"

namespace velk
{
    // An integer rectangle from its left and top edges to its right and
    // bottom edges, which never lie before them.
    struct rect
    {
        i32 left = 0;
        i32 top = 0;
        i32 right = 0;
        i32 bottom = 0;

        rect() = default;
        rect(i32 left, i32 top, i32 right, i32 bottom) : left(left), top(top), right(right), bottom(bottom)
        {
            VELK_ASSERT(left <= right);
            VELK_ASSERT(top <= bottom);
        }
        rect(int2 top_left, int2 bottom_right) : rect(top_left.x, top_left.y, bottom_right.x, bottom_right.y) {}

        // From the top-left corner and the width and height; a negative size
        // trips the edge assertions. Edges beyond 32 bits wrap.
        static rect from_position_and_size(int2 top_left, int2 size)
        {
            return rect(top_left.x, top_left.y, static_cast<i32>(static_cast<i64>(top_left.x) + size.x),
                        static_cast<i32>(static_cast<i64>(top_left.y) + size.y));
        }

        friend bool operator==(const rect&, const rect&) = default;
    };
} // namespace velk
