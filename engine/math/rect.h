#pragma once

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

        friend bool operator==(const rect&, const rect&) = default;
    };
} // namespace velk
