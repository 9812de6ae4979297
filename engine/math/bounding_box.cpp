#include "engine/math/bounding_box.h"

#include "engine/serialization/json/json_schema.h"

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

    json_schema_property make_json_schema_bounding_box()
    {
        json_schema_object box;
        box.add_property("center", json_schema_property::from_items(json_schema_items::make_float3()));
        box.add_property("extents", json_schema_property::from_items(json_schema_items::make_float3()));
        return json_schema_property::from_object(std::move(box));
    }
} // namespace velk
