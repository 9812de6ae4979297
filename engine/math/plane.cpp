#include "engine/math/plane.h"

#include "engine/utility/assert.h"

#include <cmath>

namespace velk
{
    void plane::normalize()
    {
        const f32 mag = std::sqrt(a * a + b * b + c * c);
        if (!VELK_CHECK(mag > 0.f))
        {
            return;
        }
        a /= mag;
        b /= mag;
        c /= mag;
        d /= mag;
    }

    namespace
    {
        // Column k of the row-major matrix.
        plane column(const std::array<f32, 16>& m, int k)
        {
            return {m[k], m[4 + k], m[8 + k], m[12 + k]};
        }

        plane operator+(const plane& p, const plane& q)
        {
            return {p.a + q.a, p.b + q.b, p.c + q.c, p.d + q.d};
        }

        plane operator-(const plane& p, const plane& q)
        {
            return {p.a - q.a, p.b - q.b, p.c - q.c, p.d - q.d};
        }
    } // namespace

    frustum frustum::from_view_projection(const float4x4& view_projection)
    {
        const std::array<f32, 16> m = view_projection.to_array();
        const plane x = column(m, 0);
        const plane y = column(m, 1);
        const plane z = column(m, 2);
        const plane w = column(m, 3);
        frustum result{{w + x, w - x, w - y, w + y, z, w - z}};
        for (plane& p : result.planes)
        {
            p.normalize();
        }
        return result;
    }
} // namespace velk
