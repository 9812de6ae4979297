#pragma once

#include "engine/math/float3.h"
#include "engine/math/float3x3.h"

#include <array>

namespace velk
{
    class json_schema_property;

    // An oriented box given by its center and half sizes.
    struct bounding_box
    {
        float3 center;
        float3 extents;

        friend bool operator==(const bounding_box&, const bounding_box&) = default;

        // The eight corners relative to the center: the four of the -z face
        // (-x -y, +x -y, +x +y, -x +y), then the same four of the +z face.
        std::array<float3, 8> get_corners() const;

        // Each corner of get_corners' order at (center + corner) * rotation + position.
        std::array<float3, 8> get_transformed_corners(const float3& position, const float3x3& rotation) const;
    };

    // An object with "center" and "extents", each an array of three numbers.
    json_schema_property make_json_schema_bounding_box();
} // namespace velk
