#include "engine/math/simd/simd_math.h"

#include "engine/utility/assert.h"

#include <cmath>
#include <limits>

namespace velk
{
    bool has_nan(const float4& v)
    {
        return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
    }

    void scalar_sin_cos(f32* out_sin, f32* out_cos, f32 angle)
    {
        constexpr f32 one_over_two_pi = 0.15915494f;
        constexpr f32 two_pi_constant = 6.2831855f;
        constexpr f32 pi_constant = 3.14159265f;
        constexpr f32 half_pi_constant = 1.57079633f;

        // Reduce to [-pi, pi]; std::round rounds halves away from zero.
        const f32 quotient = std::round(angle * one_over_two_pi);
        f32 a = angle - two_pi_constant * quotient;

        // Fold into [-pi/2, pi/2]: sin(pi - a) = sin(a), cos(pi - a) = -cos(a).
        f32 sign = 1.f;
        if (a > half_pi_constant)
        {
            a = pi_constant - a;
            sign = -1.f;
        }
        else if (a < -half_pi_constant)
        {
            a = -pi_constant - a;
            sign = -1.f;
        }

        const f32 a2 = a * a;
        *out_sin =
            a * (1.f + a2 * (-0.16666667f +
                             a2 * (0.008333331f + a2 * (-0.00019840874f + a2 * (2.7525562e-6f - a2 * 2.3889859e-8f)))));
        *out_cos = sign * (1.f + a2 * (-0.5f + a2 * (0.041666638f + a2 * (-0.0013888378f +
                                                                          a2 * (2.4760495e-5f - a2 * 2.6051615e-7f)))));
    }

    namespace
    {
        // Zero stays zero; an infinite length gives NaN in every lane.
        float3 normalize_or_zero(const float3& v)
        {
            const f32 len = length(v);
            if (std::isinf(len))
            {
                const f32 nan = std::numeric_limits<f32>::quiet_NaN();
                return {nan, nan, nan};
            }
            if (len > 0.f)
            {
                return v / len;
            }
            return {};
        }
    } // namespace

    float4x4 matrix_look_to(const float3& eye, const float3& direction, const float3& up)
    {
        const float3 z = normalize_or_zero(direction);
        const float3 x = normalize_or_zero(cross(up, z));
        const float3 y = cross(z, x);
        return {{x.x, y.x, z.x, 0.f},
                {x.y, y.y, z.y, 0.f},
                {x.z, y.z, z.z, 0.f},
                {-dot(x, eye), -dot(y, eye), -dot(z, eye), 1.f}};
    }

    namespace
    {
        f32 at_least(const char* name, f32 value, f32 minimum)
        {
            if (!(value >= minimum))
            {
                VELK_LOG("WARNING: matrix_perspective_fov_value {} ({}) must be >= {}", name, value, minimum);
                return minimum;
            }
            return value;
        }
    } // namespace

    float4x4 matrix_perspective_fov(f32 fov_angle_y, f32 aspect_ratio, f32 near_z, f32 far_z)
    {
        fov_angle_y = at_least("fov_angle_y", fov_angle_y, 0.1f);
        aspect_ratio = at_least("aspect_ratio", aspect_ratio, 0.1f);
        near_z = at_least("near_z", near_z, 0.01f);
        far_z = at_least("far_z", far_z, 1.f);
        if (!(std::abs(near_z - far_z) > 1.f))
        {
            VELK_LOG("WARNING: matrix_perspective_fov_value near_z({}) and far_z({}) must be different", near_z, far_z);
            far_z += 1.f;
        }

        f32 s = 0.f;
        f32 c = 0.f;
        scalar_sin_cos(&s, &c, fov_angle_y / 2.f);
        const f32 h = c / s;
        const f32 w = h / aspect_ratio;
        const f32 r = far_z / (far_z - near_z);
        return {{w, 0.f, 0.f, 0.f}, {0.f, h, 0.f, 0.f}, {0.f, 0.f, r, 1.f}, {0.f, 0.f, -r * near_z, 0.f}};
    }

    float3 project_to_viewport(const float3& point, f32 viewport_left, f32 viewport_top, f32 viewport_width,
                               f32 viewport_height, f32 viewport_min_depth, f32 viewport_max_depth,
                               const float4x4& projection, const float4x4& view, const float4x4& world)
    {
        const float4 clip = float4::from_float3(point, 1.f) * world * view * projection;
        const float3 p{clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
        const f32 half_width = viewport_width / 2.f;
        const f32 half_height = viewport_height / 2.f;
        return {viewport_left + half_width + p.x * half_width, viewport_top + half_height - p.y * half_height,
                viewport_min_depth + p.z * (viewport_max_depth - viewport_min_depth)};
    }

    float4x4 matrix_inverse(const float4x4& matrix, f32* out_determinant)
    {
        const std::array<f32, 16> m = matrix.to_array();
        std::array<f32, 16> inv{};
        // Each entry is a cofactor of the transposed matrix (the adjugate).
        inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
                 m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
        inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
                 m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
        inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
                 m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
        inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
                  m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
        inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
                 m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
        inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
                 m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
        inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
                 m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
        inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
                  m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
        inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
                 m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
        inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
                 m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
        inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
                  m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
        inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
                  m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
        inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
                 m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
        inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
                 m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
        inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
                  m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
        inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
                  m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

        const f32 determinant = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
        if (out_determinant != nullptr)
        {
            *out_determinant = determinant;
        }
        const f32 reciprocal = 1.f / determinant;
        for (f32& value : inv)
        {
            value *= reciprocal;
        }
        return float4x4::from_array(inv);
    }

    bool ray_intersects_triangle(const float3& origin, const float3& direction, const float3& a, const float3& b,
                                 const float3& c, f32& out_distance)
    {
        constexpr f32 epsilon = 1e-20f;
        out_distance = 0.f;

        const float3 edge1 = b - a;
        const float3 edge2 = c - a;
        const float3 p = cross(direction, edge2);
        const f32 determinant = dot(edge1, p);
        if (std::abs(determinant) < epsilon)
        {
            return false; // parallel to the triangle's plane
        }
        const f32 inverse_determinant = 1.f / determinant;
        const float3 to_origin = origin - a;
        const f32 u = dot(to_origin, p) * inverse_determinant;
        if (u < 0.f || u > 1.f)
        {
            return false;
        }
        const float3 q = cross(to_origin, edge1);
        const f32 v = dot(direction, q) * inverse_determinant;
        if (v < 0.f || u + v > 1.f)
        {
            return false;
        }
        const f32 distance = dot(edge2, q) * inverse_determinant;
        if (distance < 0.f)
        {
            return false; // behind the origin
        }
        out_distance = distance;
        return true;
    }
} // namespace velk
