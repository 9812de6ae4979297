#include "engine/math/line_segment.h"

#include "engine/math/math_functions.h"

#include <cmath>

namespace velk
{
    float3 line_segment::get_closest_point(const float3& point, bool clamp) const
    {
        const f32 len = length(direction_with_magnitude);
        const float3 u = direction_with_magnitude.get_normalized_or_x_axis();
        f32 t = dot(point - origin, u);
        if (clamp)
        {
            t = clamp_value(t, 0.f, len);
        }
        return origin + t * u;
    }

    bool segments_are_close(const line_segment& a, const line_segment& b, f32 max_distance, f32 max_angle)
    {
        if (length(a.origin - b.origin) > max_distance)
        {
            return false;
        }
        const float3 a_end = a.origin + a.direction_with_magnitude;
        const float3 b_end = b.origin + b.direction_with_magnitude;
        if (length(a_end - b_end) > max_distance)
        {
            return false;
        }
        const float3 unit_a = a.direction_with_magnitude.get_normalized_or_x_axis();
        const float3 unit_b = b.direction_with_magnitude.get_normalized_or_x_axis();
        const f32 angle = std::abs(std::acos(clamp_value(dot(unit_a, unit_b), -1.f, 1.f)));
        return !(angle > max_angle);
    }
} // namespace velk
