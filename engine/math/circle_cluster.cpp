#include "engine/math/circle_cluster.h"

#include "engine/utility/assert.h"

#include <algorithm>
#include <limits>

namespace velk
{
    namespace
    {
        float2 divide_by_positive(const float2& v, f32 scalar)
        {
            VELK_ASSERT(scalar > 0.f);
            return v / scalar;
        }
    } // namespace

    closest_circle circle_cluster::get_closest_circle(const float2& point) const
    {
        closest_circle result;
        result.distance = std::numeric_limits<f32>::max();
        for (const circle& c : circles)
        {
            const float2 offset = point - c.center;
            const f32 d = length(offset);
            closest_circle candidate{c, point, 0.f};
            if (d > c.radius)
            {
                candidate.closest_point = c.center + divide_by_positive(offset, d) * c.radius;
                candidate.distance = d - c.radius;
            }
            if (candidate.distance < result.distance)
            {
                result = candidate;
            }
        }
        return result;
    }

    circle circle_cluster::get_bounding_circle(const float2& center) const
    {
        VELK_ASSERT(!circles.empty());
        circle result{center, 0.f};
        for (std::size_t i = 0; i < circles.size(); ++i)
        {
            const f32 reach = length(circles[i].center - center) + circles[i].radius;
            result.radius = i == 0 ? reach : std::max(result.radius, reach);
        }
        return result;
    }

    circle circle_cluster::get_bounds() const
    {
        if (!VELK_CHECK(!circles.empty()))
        {
            return {};
        }
        constexpr f32 largest = std::numeric_limits<f32>::max();
        float2 low{largest, largest};
        float2 high{-largest, -largest};
        for (const circle& c : circles)
        {
            low.x = std::min(low.x, c.center.x - c.radius);
            low.y = std::min(low.y, c.center.y - c.radius);
            high.x = std::max(high.x, c.center.x + c.radius);
            high.y = std::max(high.y, c.center.y + c.radius);
        }
        return get_bounding_circle((low + high) * 0.5f);
    }
} // namespace velk
