#include "engine/math/float3.h"

#include "engine/math/float3x3.h"
#include "engine/strings/to_string.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    bool float3::is_normalized() const
    {
        return std::abs(x * x + y * y + z * z - 1.f) <= 0.0001f;
    }

    std::string float3::to_string(const to_string_params& params) const
    {
        return fmt::format("{}, {}, {}", float_to_string(x, params), float_to_string(y, params),
                           float_to_string(z, params));
    }

    float3 float3::get_normalized_or_x_axis() const
    {
        const f32 len = length(*this);
        if (len > min_normalize_length)
        {
            return *this / len;
        }
        return {1.f, 0.f, 0.f};
    }

    u32 make_checksum_float3(const float3& value)
    {
        const f32 components[] = {value.x, value.y, value.z};
        return make_list_checksum(components, [](f32 component) { return fletcher32_of(component); });
    }

    float3 normalize(const float3& v)
    {
        const f32 len = length(v);
        if (!VELK_CHECK(len > float3::min_normalize_length))
        {
            return {1.f, 0.f, 0.f};
        }
        return v / len;
    }

    namespace
    {
        // I - n n^T, the projection onto the plane with the unit normal n.
        float3x3 make_plane_projection(const float3& n)
        {
            return {{1.f - n.x * n.x, 0.f - n.x * n.y, 0.f - n.x * n.z},
                    {0.f - n.y * n.x, 1.f - n.y * n.y, 0.f - n.y * n.z},
                    {0.f - n.z * n.x, 0.f - n.z * n.y, 1.f - n.z * n.z}};
        }
    } // namespace

    float3 float3::project_onto_plane_normalized(const float3& v, const float3& n)
    {
        const float3x3 projection = make_plane_projection(n);
        const float3 projected = v * projection;
        const f32 len = length(projected);
        if (len > min_normalize_length)
        {
            return projected / len;
        }
        return normalize(float3{n.y, n.x, n.z} * projection);
    }

    std::optional<float3> triangle_normal(const float3& a, const float3& b, const float3& c)
    {
        const float3 n = cross(b - a, c - a);
        const f32 len = length(n);
        if (len > float3::min_normalize_length)
        {
            return n / len;
        }
        return std::nullopt;
    }

    f32 signed_angle_between(const float3& a, const float3& b, const float3& axis)
    {
        const float3 c = cross(a, b);
        const f32 angle = std::atan2(length(c), dot(a, b));
        return std::copysign(angle, dot(c, axis));
    }

    float3 clamp_length(const float3& v, f32 max_length)
    {
        VELK_ASSERT(max_length >= 0.f);
        const f32 len = length(v);
        if (len > max_length)
        {
            return v * (max_length / len);
        }
        return v;
    }
} // namespace velk
