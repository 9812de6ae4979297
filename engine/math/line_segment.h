#pragma once

#include "engine/math/float3.h"

namespace velk
{
    // The segment from origin to origin + direction_with_magnitude.
    struct line_segment
    {
        float3 origin;
        float3 direction_with_magnitude;

        friend bool operator==(const line_segment&, const line_segment&) = default;

        // The point of the segment's line nearest to the point; with clamp,
        // the point of the segment itself. A segment not longer than 1e-6 is
        // taken along (1, 0, 0).
        float3 get_closest_point(const float3& point, bool clamp) const;
    };

    // True when the start points and the end points of the two segments are
    // each within max_distance and their directions differ by at most
    // max_angle radians.
    bool segments_are_close(const line_segment& a, const line_segment& b, f32 max_distance, f32 max_angle);
} // namespace velk
