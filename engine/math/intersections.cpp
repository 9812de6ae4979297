#include "engine/math/intersections.h"

#include <cmath>

namespace velk
{
    namespace
    {
        constexpr f32 parallel_tolerance = 0.001f;

        // The parameter of a point at the given distance along a segment of
        // the given length. A segment of no length reaches only its own start.
        f32 distance_as_parameter(f32 distance, f32 segment_length)
        {
            return segment_length > 0.f ? distance / segment_length : 0.f;
        }

        // The roots of a t^2 + 2 b t + c = 0 in the form shared by the line
        // against sphere and ray against circle tests, with c = |k|^2 - r^2.
        inplace_vector<f32, 2> solve_line_sphere(f32 a, f32 b, f32 k_length_squared, f32 radius)
        {
            inplace_vector<f32, 2> result;
            if (!(a > 0.f))
            {
                return result;
            }
            const f32 disc = b * b - (k_length_squared - radius * radius) * a;
            if (!(disc >= 0.f))
            {
                return result;
            }
            if (disc == 0.f)
            {
                result.push_back(-b / a);
                return result;
            }
            const f32 root = std::sqrt(disc);
            result.push_back((-b - root) / a);
            result.push_back((root - b) / a);
            return result;
        }
    } // namespace

    std::optional<line_intersection_2d> intersect_lines_2d(const float2& a0, const float2& a1, const float2& b0,
                                                           const float2& b1)
    {
        const float2 da = a1 - a0;
        const float2 db = b1 - b0;
        const f32 den = da.x * db.y - db.x * da.y;
        if (!(std::abs(den) > parallel_tolerance))
        {
            return std::nullopt;
        }
        const float2 w = a0 - b0;
        return line_intersection_2d{(w.y * db.x - w.x * db.y) / den, (w.y * da.x - w.x * da.y) / den};
    }

    std::optional<f32> intersect_segments_2d(const float2& p, const float2& r, const float2& q, const float2& s)
    {
        const float2 pq = p - q;
        const f32 c1 = cross(s, pq);
        const f32 c2 = cross(r, s);
        if (std::abs(c1) <= parallel_tolerance && std::abs(c2) <= parallel_tolerance)
        {
            const f32 r_length = length(r);
            const f32 to_start = length(pq);
            if (to_start <= r_length)
            {
                return distance_as_parameter(to_start, r_length);
            }
            const f32 to_end = length(p - (q + s));
            if (to_end <= r_length)
            {
                return distance_as_parameter(to_end, r_length);
            }
            return std::nullopt;
        }
        if (c2 == 0.f)
        {
            return std::nullopt;
        }
        const f32 t = c1 / c2;
        const f32 u = cross(r, pq) / c2;
        if (t >= 0.f && t <= 1.f && u >= 0.f && u <= 1.f)
        {
            return t;
        }
        return std::nullopt;
    }

    inplace_vector<f32, 2> intersect_line_sphere(const float3& center, f32 radius, const float3& origin,
                                                 const float3& direction, f32 direction_length_squared)
    {
        const float3 k = origin - center;
        return solve_line_sphere(direction_length_squared, dot(k, direction), dot(k, k), radius);
    }

    inplace_vector<f32, 2> intersect_ray_circle(const float2& center, f32 radius, const float2& origin,
                                                const float2& direction)
    {
        const float2 k = origin - center;
        return solve_line_sphere(dot(direction, direction), dot(k, direction), dot(k, k), radius);
    }
} // namespace velk
