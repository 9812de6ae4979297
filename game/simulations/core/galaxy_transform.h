#pragma once

#include "engine/math/float3x3.h"
#include "game/simulations/core/double3.h"

namespace velk
{
    class serializer;

    // A position in the galaxy with the basis whose rows are the axes at it.
    struct galaxy_transform
    {
        double3 position;
        float3x3 basis;

        friend bool operator==(const galaxy_transform&, const galaxy_transform&) = default;

        // The point p given in the transform's own axes: the position plus
        // p.x r0 + p.y r1 + p.z r2, added in double precision; the basis is kept.
        static galaxy_transform transform(const galaxy_transform& transform, const float3& p);
    };

    // "position" and "basis" (its three rows); a component that is not
    // finite is a reader error and reads as 0.
    void serialize(serializer& s, galaxy_transform& transform);
} // namespace velk
