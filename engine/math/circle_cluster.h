#pragma once

#include "engine/math/float2.h"

#include <vector>

namespace velk
{
    struct circle
    {
        float2 center;
        f32 radius = 0.f;

        friend bool operator==(const circle&, const circle&) = default;
    };

    // What circle_cluster::get_closest_circle found.
    struct closest_circle
    {
        ::velk::circle circle;
        // The point itself when it lies inside the circle, else the nearest
        // point of the circle's edge.
        float2 closest_point;
        // How far the point lies outside the circle (0 inside).
        f32 distance = 0.f;
    };

    // An area made of overlapping circles.
    struct circle_cluster
    {
        std::vector<circle> circles;

        // The circle nearest to the point; the first one on ties. An empty
        // cluster gives zeros and the largest float as the distance.
        closest_circle get_closest_circle(const float2& point) const;

        // The smallest circle at the given center that holds every circle.
        circle get_bounding_circle(const float2& center) const;

        // The bounding circle centered on the box around all circles.
        circle get_bounds() const;
    };
} // namespace velk
