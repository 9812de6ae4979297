#include "engine/math/float2.h"

#include "engine/math/math_functions.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

#include <algorithm>
#include <vector>

namespace velk
{
    u32 make_checksum_float2(const float2& value)
    {
        const f32 components[] = {value.x, value.y};
        return make_list_checksum(components, [](f32 component) { return fletcher32_of(component); });
    }

    std::optional<float2> find_largest_angular_gap(std::span<const float2> directions)
    {
        constexpr f32 min_direction_length = 0.0001f;
        constexpr f32 same_direction_tolerance = 0.01f;
        constexpr f32 min_middle_length = 0.01f;

        struct sorted_direction
        {
            float2 direction;
            f32 angle = 0.f;
        };
        std::vector<sorted_direction> sorted;
        sorted.reserve(directions.size());
        for (const float2& direction : directions)
        {
            const f32 len = length(direction);
            if (len > min_direction_length)
            {
                const float2 unit = direction / len;
                sorted.push_back({unit, std::atan2(-unit.y, unit.x)});
            }
        }
        // Stable, so that equal angles keep the caller's order on every computer.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const sorted_direction& a, const sorted_direction& b) { return a.angle < b.angle; });

        std::vector<float2> kept;
        kept.reserve(sorted.size());
        for (std::size_t i = 0; i < sorted.size(); ++i)
        {
            // Compared with the neighbour in the sorted list, kept or not.
            if (i == 0 || std::abs(dot(sorted[i - 1].direction, sorted[i].direction) - 1.f) > same_direction_tolerance)
            {
                kept.push_back(sorted[i].direction);
            }
        }

        if (kept.empty())
        {
            return std::nullopt;
        }
        if (kept.size() == 1)
        {
            return -kept[0];
        }

        std::size_t best_i = 0;
        f32 best_gap = 0.f;
        for (std::size_t i = 0; i < kept.size(); ++i)
        {
            const std::size_t j = (i + 1) % kept.size();
            const f32 a = std::atan2(cross(kept[i], kept[j]), dot(kept[i], kept[j]));
            const f32 gap = a > 0.f ? two_pi - a : -a;
            if (i == 0 || gap > best_gap)
            {
                best_i = i;
                best_gap = gap;
            }
        }

        const float2& d_i = kept[best_i];
        const float2& d_j = kept[(best_i + 1) % kept.size()];
        const f32 sign = best_gap > pi ? -1.f : 1.f;
        const float2 middle = (d_i + d_j) / 2.f;
        const f32 middle_length = length(middle);
        if (middle_length >= min_middle_length)
        {
            return sign * middle / middle_length;
        }
        return float2{d_i.y, -d_i.x};
    }
} // namespace velk
