// The edge of a gravity well's inner move area, seen along a ray, the jump
// nodes built on it, and the placements that look at the well's lanes.

#include "engine/math/float2.h"
#include "engine/math/intersections.h"
#include "engine/math/line_segment.h"
#include "engine/utility/assert.h"
#include "game/simulations/path_finding/global_path_finder.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_jump_node.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <cmath>
#include <limits>

namespace velk
{
    double3 unit_position_source::get_position(const unit& of) const
    {
        return of.get_position();
    }

    const unit_position_source& unit_position_source::get_default()
    {
        static const unit_position_source source;
        return source;
    }

    world_capsule gravity_well_jump_node::make_world_capsule(const gravity_well_jump_node& node,
                                                             const unit_position_source& source)
    {
        const double3 well = source.get_position(*node.gravity_well);
        const float3& origin = node.capsule.axis.origin;
        return {{well.x + origin.x, well.y + origin.y, well.z + origin.z},
                {},
                node.capsule.axis.direction_with_magnitude,
                node.capsule.radius};
    }

    double3 gravity_well_data::intersect_ray_with_edge(const double3& start, const float3& direction, f32 extra_radius,
                                                       const unit_position_source& source) const
    {
        const double3 well = source.get_position(get_unit());
        const float2 origin{static_cast<f32>(start.x - well.x), static_cast<f32>(start.z - well.z)};
        const float2 ray{direction.x, direction.z};
        bool has_hit = false;
        f32 largest = std::numeric_limits<f32>::lowest();
        for (const circle& each : _move_area_datas[0].current_sockets.circles)
        {
            for (const f32 t : intersect_ray_circle(each.center, each.radius + extra_radius, origin, ray))
            {
                has_hit = true;
                largest = std::max(largest, t);
            }
        }
        if (!has_hit || !(largest > 0.f))
        {
            return start;
        }
        return {well.x + static_cast<f64>(origin.x + ray.x * largest), well.y,
                well.z + static_cast<f64>(origin.y + ray.y * largest)};
    }

    std::optional<gravity_well_jump_node> gravity_well_data::get_edge_point_toward(
        const double3& from, const double3& to, const unit_position_source& source) const
    {
        const float2 d{static_cast<f32>(to.x - from.x), static_cast<f32>(to.z - from.z)};
        const f32 d_length = length(d);
        if (!(d_length > 1e-6f))
        {
            return std::nullopt;
        }
        const double3 edge = intersect_ray_with_edge(from, float3{d.x, 0.f, d.y} * (1.f / d_length), 0.f, source);
        gravity_well_jump_node node;
        node.capsule.axis.origin = (edge - from).to_float3();
        node.capsule.axis.direction_with_magnitude = (to - edge).to_float3();
        const gravity_well_definition* definition = get_unit().get_definition()->gravity_well.get();
        node.capsule.radius = definition != nullptr ? definition->gravity_well_jump_node_radius : 0.f;
        node.gravity_well = this_unit.get();
        return node;
    }

    std::optional<gravity_well_jump_node> gravity_well_data::get_edge_point_toward_gravity_well(
        const unit& other_gravity_well, const unit_position_source& source) const
    {
        VELK_ASSERT(other_gravity_well.is_gravity_well());
        return get_edge_point_toward(source.get_position(get_unit()), source.get_position(other_gravity_well), source);
    }

    double3 gravity_well_data::get_jump_node_exit_position(const gravity_well_jump_node& node, const double3& position,
                                                           f32 extra_radius, const unit_position_source& source)
    {
        const world_capsule c = gravity_well_jump_node::make_world_capsule(node, source);
        float3 r = (position - c.origin).to_float3();
        const line_segment line{{}, c.direction_with_magnitude};
        const float3 p = line.get_closest_point(r, false);
        const float3 lateral = r - p;
        const f32 lateral_length = length(lateral);
        if (lateral_length > c.radius)
        {
            r = p + lateral * (c.radius / lateral_length);
        }
        const double3 start{c.origin.x + r.x, c.origin.y + r.y, c.origin.z + r.z};
        return node.gravity_well->get_gravity_well_data()->intersect_ray_with_edge(start, c.direction_with_magnitude,
                                                                                   extra_radius, source);
    }

    std::optional<float2> gravity_well_data::find_direction_away_from_phase_lanes() const
    {
        const double3 well = get_unit().get_position();
        std::vector<float2> directions;
        for (const unit* lane : get_phase_lanes_by_type(phase_lane_type::normal))
        {
            const unit* far = lane->get_phase_lane_data()->get_other_gravity_well(this_unit.get());
            const double3 position = far->get_position();
            directions.push_back({static_cast<f32>(position.x - well.x), static_cast<f32>(position.z - well.z)});
        }
        return find_largest_angular_gap(directions);
    }

    namespace
    {
        // A planet is threatened by the first NPC the viewer has no cease fire
        // with the more, the fewer jumps it lies from that NPC's home: 10 at
        // the home itself, none from 10 jumps on or without a path.
        i64 gravity_well_edges_get_npc_threat_score(const unit& planet, const player* viewer)
        {
            const simulation* const planet_simulation = planet.get_simulation();
            const player* npc = nullptr;
            for (const player* each : planet_simulation->get_players().get_npc_players())
            {
                if (viewer == nullptr || !viewer->alliances.has_alliance(player_alliance_type::cease_fire,
                                                                         each->get_player_index().raw_value()))
                {
                    npc = each;
                    break;
                }
            }
            if (npc == nullptr)
            {
                return 0;
            }
            const unit* const home_planet = npc->home_planet.get_home_planet();
            const unit* const home_gravity_well =
                home_planet != nullptr ? home_planet->get_current_gravity_well() : nullptr;
            if (home_gravity_well == nullptr)
            {
                return 0;
            }
            const global_path_finder_result path = planet_simulation->get_global_path_finder().find_path_for_unit(
                viewer, &planet, home_gravity_well, false, false, false, false);
            if (path.status != global_path_finder_status::found)
            {
                return 0;
            }
            return path.jump_count >= 10 ? 0 : 10 - static_cast<i64>(path.jump_count);
        }
    } // namespace

    unit* gravity_well_data::find_most_threatened_phase_lane(const player* viewer) const
    {
        unit* best = nullptr;
        i64 best_score = 0;
        for (unit* lane : get_phase_lanes_by_type(phase_lane_type::normal))
        {
            const unit* far = lane->get_phase_lane_data()->get_other_gravity_well(this_unit.get());
            const unit* fixture = far->get_gravity_well_data()->get_primary_fixture();
            i64 score = 0;
            if (fixture != nullptr && fixture->is_planet())
            {
                const player* owner = fixture->get_owner_player();
                if (viewer != nullptr && owner != nullptr && owner != viewer &&
                    !viewer->alliances.has_alliance(player_alliance_type::cease_fire,
                                                    owner->get_player_index().raw_value()))
                {
                    // An enemy planet weighs more the more it is developed.
                    const planet_level level = fixture->get_planet_data()->get_current_level();
                    score = 100 + (level.has_value() ? static_cast<i64>(level.raw_value()) : 0);
                }
                else
                {
                    score = gravity_well_edges_get_npc_threat_score(*fixture, viewer);
                }
            }
            if (best == nullptr || score > best_score)
            {
                best = lane;
                best_score = score;
            }
        }
        return best;
    }

    std::optional<double3> gravity_well_data::get_edge_point_toward_most_threatened_phase_lane(
        const player* viewer) const
    {
        const unit* lane = find_most_threatened_phase_lane(viewer);
        if (lane == nullptr)
        {
            return std::nullopt;
        }
        const unit* far = lane->get_phase_lane_data()->get_other_gravity_well(this_unit.get());
        const double3 from = get_unit().get_position();
        const std::optional<gravity_well_jump_node> node =
            get_edge_point_toward(from, far->get_position(), unit_position_source::get_default());
        if (!node.has_value())
        {
            return std::nullopt;
        }
        const float3& origin = node->capsule.axis.origin;
        return double3{from.x + origin.x, from.y + origin.y, from.z + origin.z};
    }
} // namespace velk
