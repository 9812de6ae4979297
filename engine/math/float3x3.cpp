#include "engine/math/float3x3.h"

#include "engine/math/math_functions.h"

namespace velk
{
    namespace
    {
        bool are_ordered_equal(f32 a, f32 b)
        {
            return !(a < b) && !(a > b);
        }

        bool are_ordered_equal(const float3& a, const float3& b)
        {
            return are_ordered_equal(a.x, b.x) && are_ordered_equal(a.y, b.y) && are_ordered_equal(a.z, b.z);
        }
    } // namespace

    float3 operator*(const float3& v, const float3x3& m)
    {
        return {v.x * m.r0.x + v.y * m.r1.x + v.z * m.r2.x, v.x * m.r0.y + v.y * m.r1.y + v.z * m.r2.y,
                v.x * m.r0.z + v.y * m.r1.z + v.z * m.r2.z};
    }

    float3x3 float3x3::multiply(const float3x3& a, const float3x3& b)
    {
        // Row i of a * b is row i of a taken as a row vector times b:
        // out[i][j] = a[i][0] b[0][j] + a[i][1] b[1][j] + a[i][2] b[2][j].
        return {a.r0 * b, a.r1 * b, a.r2 * b};
    }

    std::array<f32, 9> float3x3::to_array() const
    {
        return {r0.x, r0.y, r0.z, r1.x, r1.y, r1.z, r2.x, r2.y, r2.z};
    }

    float3x3 float3x3::make_rotation_axis_angle(const float3& axis, f32 angle)
    {
        VELK_ASSERT(axis.is_normalized());
        return make_rotation_axis_sin_cos(axis, std::sin(angle), std::cos(angle));
    }

    float3x3 float3x3::make_rotation_axis_sin_cos(const float3& axis, f32 s, f32 c)
    {
        const f32 t = 1.f - c;
        const f32 x = axis.x;
        const f32 y = axis.y;
        const f32 z = axis.z;
        return {{t * x * x + c, t * x * y + s * z, t * x * z - s * y},
                {t * x * y - s * z, t * y * y + c, t * y * z + s * x},
                {t * x * z + s * y, t * y * z - s * x, t * z * z + c}};
    }

    float3x3 float3x3::make_rotation_forward_up(const float3& forward, const float3& up)
    {
        VELK_ASSERT(forward.is_normalized());
        VELK_ASSERT(up.is_normalized());
        const f32 d = clamp_value(dot(up, forward), -1.f, 1.f);
        float3 actual_up = up;
        if (!(std::abs(std::abs(d) - 1.f) > 0.001f))
        {
            // Parallel: any up perpendicular to the given one serves.
            if (std::abs(up.x - up.y) > 0.01f)
            {
                actual_up = {-up.y, up.x, 0.f};
            }
            else
            {
                actual_up = {-up.z, 0.f, up.x};
            }
            VELK_ASSERT(is_approx(dot(up, actual_up), 0.f, .001f));
        }
        const float3 right = normalize(cross(actual_up, forward));
        return {right, cross(forward, right), forward};
    }

    float3x3 float3x3::make_rotation_from_euler_angles(const float3& angles)
    {
        const f32 sx = std::sin(angles.x);
        const f32 cx = std::cos(angles.x);
        const f32 sy = std::sin(angles.y);
        const f32 cy = std::cos(angles.y);
        const f32 sz = std::sin(angles.z);
        const f32 cz = std::cos(angles.z);
        return {{cz * cx, -sz * cx, sx},
                {sx * sy * cz + sz * cy, cz * cy - sx * sy * sz, -cx * sy},
                {sz * sy - sx * cy * cz, sx * cy * sz + cz * sy, cx * cy}};
    }

    float3 float3x3::get_euler_angles() const
    {
        const std::array<f32, 9> m = to_array();
        if (m[3] > 0.998f)
        {
            return {std::atan2(m[2], m[8]), 0.f, half_pi};
        }
        if (m[3] < -0.998f)
        {
            return {std::atan2(m[2], m[8]), 0.f, -half_pi};
        }
        return {std::atan2(-m[6], m[0]), std::atan2(-m[5], m[4]), std::asin(m[3])};
    }

    std::string float3x3::to_string(const to_string_params& params) const
    {
        return fmt::format("{{ {} }}, {{ {} }}, {{ {} }}", r0.to_string(params), r1.to_string(params),
                           r2.to_string(params));
    }

    f32 float3x3::get_determinant() const
    {
        return r0.x * (r1.y * r2.z - r1.z * r2.y) - r0.y * (r1.x * r2.z - r1.z * r2.x) +
               r0.z * (r1.x * r2.y - r1.y * r2.x);
    }

    bool float3x3::is_rotation() const
    {
        return std::abs(get_determinant() - 1.f) < 0.01f;
    }

    axis_and_angle float3x3::get_axis_and_angle() const
    {
        constexpr f32 symmetric_epsilon = 0.01f;
        constexpr f32 identity_epsilon = 0.1f;
        constexpr f32 half_sqrt2 = 0.7071f;

        const std::array<f32, 9> m = to_array();
        const f32 trace = m[0] + m[4] + m[8];
        if (std::abs(m[1] - m[3]) < symmetric_epsilon && std::abs(m[6] - m[2]) < symmetric_epsilon &&
            std::abs(m[5] - m[7]) < symmetric_epsilon)
        {
            // Symmetric: no turn, or a half turn.
            if (std::abs(m[1] + m[3]) < identity_epsilon && std::abs(m[2] + m[6]) < identity_epsilon &&
                std::abs(m[5] + m[7]) < identity_epsilon && std::abs(trace - 3.f) < identity_epsilon)
            {
                return {true, {1.f, 0.f, 0.f}, 0.f};
            }
            const f32 xx = (m[0] + 1.f) / 2.f;
            const f32 yy = (m[4] + 1.f) / 2.f;
            const f32 zz = (m[8] + 1.f) / 2.f;
            const f32 xy = (m[1] + m[3]) / 4.f;
            const f32 xz = (m[2] + m[6]) / 4.f;
            const f32 yz = (m[5] + m[7]) / 4.f;
            float3 axis;
            if (xx > yy && xx > zz)
            {
                if (xx < symmetric_epsilon)
                {
                    axis = {0.f, half_sqrt2, half_sqrt2};
                }
                else
                {
                    const f32 x = checked_sqrt(xx);
                    axis = {x, xy / x, xz / x};
                }
            }
            else if (yy > zz)
            {
                if (yy < symmetric_epsilon)
                {
                    axis = {half_sqrt2, 0.f, half_sqrt2};
                }
                else
                {
                    const f32 y = checked_sqrt(yy);
                    axis = {xy / y, y, yz / y};
                }
            }
            else
            {
                if (zz < symmetric_epsilon)
                {
                    axis = {half_sqrt2, half_sqrt2, 0.f};
                }
                else
                {
                    const f32 z = checked_sqrt(zz);
                    axis = {xz / z, yz / z, z};
                }
            }
            return {false, axis, pi};
        }

        const float3 v{m[5] - m[7], m[6] - m[2], m[1] - m[3]};
        f32 s = checked_sqrt(length_squared(v));
        if (s < 0.001f)
        {
            s = 1.f;
        }
        const f32 cosine = clamp_value((trace - 1.f) / 2.f, -1.f, 1.f);
        return {false, {v.x / s, v.y / s, v.z / s}, std::acos(cosine)};
    }

    float3x3 float3x3::orthonormalize() const
    {
        const float3 z = normalize(cross(r0, r1));
        const float3 y = normalize(cross(z, r0));
        const float3 x = normalize(cross(y, z));
        return {x, y, z};
    }

    bool float3x3::try_orthonormalize()
    {
        const auto try_unit = [](const float3& v, float3& out) {
            const f32 len = length(v);
            if (!(len > float3::min_normalize_length))
            {
                return false;
            }
            out = v * (1.f / len);
            return true;
        };
        float3 x;
        float3 y;
        float3 z;
        if (!try_unit(cross(r0, r1), z) || !try_unit(cross(z, r0), y) || !try_unit(cross(y, z), x))
        {
            return false;
        }
        r0 = x;
        r1 = y;
        r2 = z;
        return true;
    }

    bool operator==(const float3x3& a, const float3x3& b)
    {
        return are_ordered_equal(a.r0, b.r0) && are_ordered_equal(a.r1, b.r1) && are_ordered_equal(a.r2, b.r2);
    }
} // namespace velk
