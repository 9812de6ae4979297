#include "engine/math/polygon.h"

#include "engine/math/intersections.h"
#include "engine/math/math_functions.h"
#include "engine/utility/assert.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    bool polygon::is_clockwise() const
    {
        const std::size_t count = vertices.size();
        f32 sum = 0.f;
        for (std::size_t i = 0; i < count; ++i)
        {
            const float2& current = vertices[i];
            const float2& previous = vertices[i == 0 ? count - 1 : i - 1];
            sum += (previous.y - current.y) * (current.x + previous.x);
        }
        const f32 area = 0.5f * sum;
        return area > 0.f;
    }

    bool polygon::contains_point(const float2& p) const
    {
        const std::size_t count = vertices.size();
        bool inside = false;
        for (std::size_t i = 0, j = count - 1; i < count; j = i++)
        {
            const float2& vi = vertices[i];
            const float2& vj = vertices[j];
            if ((vi.y > p.y) != (vj.y > p.y) && (vj.x - vi.x) * (p.y - vi.y) / (vj.y - vi.y) + vi.x > p.x)
            {
                inside = !inside;
            }
        }
        return inside;
    }

    namespace
    {
        bool contains_all(const polygon& outer, const polygon& inner)
        {
            return std::all_of(inner.vertices.begin(), inner.vertices.end(),
                               [&](const float2& v) { return outer.contains_point(v); });
        }

        // Where the walk along the outline is: a point on an edge of one of
        // the two polygons; the edge runs from vertex index to index + 1.
        struct walk_position
        {
            float2 point;
            const polygon* current = nullptr;
            const polygon* opposite = nullptr;
            std::size_t index = 0;
        };

        struct edge_hit
        {
            f32 t = 0.f;
            float2 point;
            float2 edge;
            std::size_t edge_index = 0;
        };

        const float2& vertex_after(const polygon& p, std::size_t index)
        {
            return p.vertices[(index + 1) % p.vertices.size()];
        }

        // The hits of the segment from P along d on the edges of the
        // opposite polygon that are nearest to P; hits at an edge's end
        // vertex belong to the next edge and are left out.
        std::vector<edge_hit> find_nearest_hits(const float2& p, const float2& d, const polygon& opposite)
        {
            std::vector<edge_hit> hits;
            for (std::size_t j = 0; j < opposite.vertices.size(); ++j)
            {
                const float2& start = opposite.vertices[j];
                const float2 edge = vertex_after(opposite, j) - start;
                const std::optional<f32> t = intersect_segments_2d(p, d, start, edge);
                if (!t)
                {
                    continue;
                }
                const float2 x = p + *t * d;
                const f32 e = length(edge);
                if (e > 0.0001f && dot(x - start, edge / e) / e >= 1.f)
                {
                    continue;
                }
                hits.push_back({*t, x, edge, j});
            }
            if (hits.empty())
            {
                return hits;
            }
            const f32 nearest = std::min_element(hits.begin(), hits.end(), [](const edge_hit& a, const edge_hit& b) {
                                    return a.t < b.t;
                                })->t;
            std::erase_if(hits, [&](const edge_hit& hit) { return hit.t != nearest; });
            return hits;
        }
    } // namespace

    std::optional<polygon> polygon::merge(const polygon& p) const
    {
        VELK_ASSERT(is_clockwise());
        VELK_ASSERT(p.is_clockwise());
        if (vertices.empty() && p.vertices.empty())
        {
            VELK_ASSERT(!vertices.empty() && !p.vertices.empty());
            return std::nullopt;
        }
        if (contains_all(*this, p))
        {
            return *this;
        }
        if (contains_all(p, *this))
        {
            return p;
        }

        // Start at the leftmost vertex, which lies on the union's outline.
        walk_position at{vertices[0], this, &p, 0};
        for (const polygon* candidate : {this, &p})
        {
            const polygon* other = candidate == this ? &p : this;
            for (std::size_t i = 0; i < candidate->vertices.size(); ++i)
            {
                if (candidate->vertices[i].x < at.point.x)
                {
                    at = {candidate->vertices[i], candidate, other, i};
                }
            }
        }

        const float2 start = at.point;
        const std::size_t max_points = 2 * (vertices.size() + p.vertices.size());
        polygon result;
        result.vertices.push_back(start);
        bool touched = false;
        for (;;)
        {
            const float2 next = vertex_after(*at.current, at.index);
            const float2 d = next - at.point;
            const std::vector<edge_hit> hits = find_nearest_hits(at.point, d, *at.opposite);
            touched = touched || !hits.empty();

            // Of the nearest hits, follow the edge that turns most to the left:
            // that keeps the walk on the outside of both polygons.
            const edge_hit* turn = nullptr;
            f32 turn_angle = 0.f;
            for (const edge_hit& hit : hits)
            {
                const f32 angle = std::atan2(cross(d, hit.edge), dot(d, hit.edge));
                if (turn == nullptr || angle > turn_angle)
                {
                    turn = &hit;
                    turn_angle = angle;
                }
            }

            if (turn != nullptr && turn_angle > 0.f)
            {
                if (turn->t > 0.01f)
                {
                    at = {turn->point, at.opposite, at.current, turn->edge_index};
                }
                else
                {
                    const std::size_t following = (turn->edge_index + 1) % at.opposite->vertices.size();
                    at = {at.opposite->vertices[following], at.opposite, at.current, following};
                }
            }
            else
            {
                at.point = next;
                at.index = (at.index + 1) % at.current->vertices.size();
            }

            if (is_approx(at.point.x, start.x, 0.01f) && is_approx(at.point.y, start.y, 0.01f))
            {
                break;
            }
            result.vertices.push_back(at.point);
            if (result.vertices.size() - 1 > max_points)
            {
                return std::nullopt;
            }
        }

        if (!touched)
        {
            return polygon{};
        }
        VELK_ASSERT(result.is_clockwise());
        return result;
    }
} // namespace velk
