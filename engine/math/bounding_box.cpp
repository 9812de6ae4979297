#include "engine/math/bounding_box.h"

namespace velk
{
    std::array<float3, 8> bounding_box::get_corners() const
    {
        const f32 x = extents.x;
        const f32 y = extents.y;
        const f32 z = extents.z;
        return {float3{-x, -y, -z}, float3{x, -y, -z}, float3{x, y, -z}, float3{-x, y, -z},
                float3{-x, -y, z},  float3{x, -y, z},  float3{x, y, z},  float3{-x, y, z}};
    }

    std::array<float3, 8> bounding_box::get_transformed_corners(const float3& position, const float3x3& rotation) const
    {
        std::array<float3, 8> corners = get_corners();
        for (float3& corner : corners)
        {
            corner = (center + corner) * rotation + position;
        }
        return corners;
    }
} // namespace velk
