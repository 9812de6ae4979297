#pragma once

#include "engine/math/float2.h"

#include <optional>
#include <vector>

namespace velk
{
    // A 2D outline whose vertices run clockwise (y up).
    struct polygon
    {
        std::vector<float2> vertices;

        friend bool operator==(const polygon&, const polygon&) = default;

        // True when the signed area is positive; an empty or flat polygon is
        // not clockwise.
        bool is_clockwise() const;

        // Whether the point lies inside, by the parity of the edges that a ray
        // from the point towards +x crosses.
        bool contains_point(const float2& p) const;

        // The outline of the union of this polygon and p. A polygon that holds
        // the other whole is the result; polygons whose outlines never touch
        // give an empty polygon; a walk around the outline that does not come
        // back to its start gives no value.
        std::optional<polygon> merge(const polygon& p) const;
    };
} // namespace velk
