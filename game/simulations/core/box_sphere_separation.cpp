#include "game/simulations/core/box_sphere_separation.h"

#include <cmath>
#include <limits>

namespace velk
{
    f32 get_box_sphere_separation(const galaxy_box& box, const galaxy_sphere& sphere)
    {
        const float3 d = (sphere.center - box.position).to_float3();
        const float3 local =
            float3{dot(d, box.basis.r0), dot(d, box.basis.r1), dot(d, box.basis.r2)} - box.center_offset;

        const f32 len = length(local);
        const float3 dir = len > 1e-6f ? float3{local.x / len, local.y / len, local.z / len} : float3{1.f, 0.f, 0.f};

        const f32 half_extents[] = {box.half_extents.x, box.half_extents.y, box.half_extents.z};
        const f32 directions[] = {dir.x, dir.y, dir.z};
        f32 t = std::numeric_limits<f32>::max();
        for (int i = 0; i < 3; ++i)
        {
            const f32 t_i =
                directions[i] != 0.f ? half_extents[i] / std::abs(directions[i]) : std::numeric_limits<f32>::max();
            // Strictly smaller, so that a tie keeps the earlier axis.
            if (t_i < t)
            {
                t = t_i;
            }
        }
        return len - sphere.radius - length(t * dir);
    }
} // namespace velk
