// The outlines of a gravity well's move areas that the renderer draws: the
// union of each area's circles as one contour in the well's plane.

#include "engine/math/math_functions.h"
#include "engine/math/polygon.h"
#include "engine/utility/assert.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/uniforms/game_uniforms.h"

#include <cmath>
#include <optional>

namespace velk
{
    namespace
    {
        // More points than any screen shows; a larger count from the data
        // would only cost memory and time.
        constexpr u64 gravity_well_move_area_outlines_max_segment_count = 4'096;

        // A clockwise ring of segment_count points around the circle.
        polygon gravity_well_move_area_outlines_make_ring(const circle& each, u64 segment_count)
        {
            polygon ring;
            ring.vertices.reserve(segment_count);
            for (u64 i = 0; i < segment_count; ++i)
            {
                const f32 angle = static_cast<f32>(i) * two_pi / static_cast<f32>(segment_count);
                ring.vertices.push_back(
                    {each.center.x + each.radius * std::cos(angle), each.center.y - each.radius * std::sin(angle)});
            }
            return ring;
        }
    } // namespace

    void gravity_well_data::cache_move_area_polygons_for_rendering(const game_uniforms& uniforms)
    {
        const u64 segment_count = uniforms.main_view.move_area_polygon_segment_count;
        const bool is_count_usable = segment_count <= gravity_well_move_area_outlines_max_segment_count;
        if (!is_count_usable)
        {
            VELK_ALERT("main_view move_area_polygon_segment_count {} is above {}: no move area outlines", segment_count,
                       gravity_well_move_area_outlines_max_segment_count);
        }
        for (gravity_well_move_area_data& area : _move_area_datas)
        {
            area.outline.clear();
            if (!is_count_usable)
            {
                continue;
            }
            std::optional<polygon> contour;
            for (const circle& each : area.current_sockets.circles)
            {
                polygon ring = gravity_well_move_area_outlines_make_ring(each, segment_count);
                // A circle without size (a radius not above zero or not
                // finite, fewer than three points) makes no ring to merge.
                if (!ring.is_clockwise())
                {
                    continue;
                }
                if (!contour.has_value())
                {
                    contour = std::move(ring);
                }
                else if (std::optional<polygon> merged = contour->merge(ring))
                {
                    contour = std::move(*merged);
                    // Apart circles leave no single contour to merge into.
                    if (contour->vertices.empty())
                    {
                        break;
                    }
                }
            }
            if (!contour.has_value() || contour->vertices.empty())
            {
                VELK_ALERT("make_contour_merged_polygon failed within "
                           "gravity_well_data::cache_move_area_polygons_for_rendering");
                continue;
            }
            area.outline = std::move(contour->vertices);
        }
    }
} // namespace velk
