#include "game/simulations/units/spatial/unit_collision_avoidance.h"

#include "engine/debugging/profile_zone.h"
#include "engine/math/capsule.h"
#include "engine/math/line_segment.h"
#include "engine/math/math_functions.h"
#include "engine/utility/assert.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_parallel_section.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/spatial/unit_spatial_data.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace unit_collision_avoidance_detail
    {
        // Ten degrees: how far the path's direction may turn before a detour
        // is worked out afresh.
        constexpr f32 max_path_angle = 0.17453294f;

        unit* get_near_gravity_well(const unit& each)
        {
            return each.is_gravity_well() ? const_cast<unit*>(&each) : each.get_current_gravity_well();
        }

        // The direction of v in the horizontal plane, x when it has none.
        float3 get_horizontal_direction(const float3& v)
        {
            return float3{v.x, 0.f, v.z}.get_normalized_or_x_axis();
        }

        std::optional<float3> get_direction(const float3& v)
        {
            const f32 len = length(v);
            if (!(len > 1e-6f))
            {
                return std::nullopt;
            }
            return float3{v.x / len, v.y / len, v.z / len};
        }

        // Whether the detour was made from a path and fixture close enough to
        // the current ones to keep it without testing the path again.
        bool is_detour_still_current(const unit_move_collision_avoidance_state& state, const capsule& path,
                                     const sphere& fixture_sphere, f32 tolerance)
        {
            return segments_are_close(path.axis, state.moving_unit_destination_capsule.axis, tolerance,
                                      max_path_angle) &&
                   std::abs(path.radius - state.moving_unit_destination_capsule.radius) <= tolerance &&
                   length(fixture_sphere.center - state.blocking_unit_sphere.center) <= tolerance &&
                   std::abs(fixture_sphere.radius - state.blocking_unit_sphere.radius) <= tolerance;
        }

        // The fixture a unit of this well must fly round, or none: the well's
        // first fixture unless it is a wormhole.
        unit* find_blocking_fixture(const unit& mover)
        {
            unit* const gravity_well = get_near_gravity_well(mover);
            if (!VELK_CHECK(gravity_well != nullptr))
            {
                return nullptr;
            }
            const gravity_well_data* well = gravity_well->get_gravity_well_data();
            if (well == nullptr || well->get_fixtures().empty() || well->get_fixtures().front() == nullptr)
            {
                return nullptr;
            }
            unit* const fixture = well->get_fixtures().front();
            const gravity_well_fixture_definition* fixture_definition =
                fixture->get_definition()->gravity_well_fixture.get();
            if (fixture_definition != nullptr && fixture_definition->is_wormhole)
            {
                return nullptr;
            }
            // A fixture that takes no part in collision has no sphere to fly
            // round.
            if (!fixture->get_spatial_data().is_valid)
            {
                return nullptr;
            }
            return fixture;
        }

        // Steps 1 to 8 of the update: the detour's destination and whether
        // the normal segments wait.
        collision_avoidance_result find_and_start_detour(simulation& simulation, unit& mover, bool& pause)
        {
            const unit_physics_data* physics = mover.get_physics_data_handle().try_get_ptr();
            if (physics == nullptr)
            {
                return {};
            }
            if (physics->goal.is_at_closest_blocked_position)
            {
                pause = true;
                return {};
            }
            const unit_spatial_data& spatial = mover.get_spatial_data();
            VELK_ASSERT(spatial.is_valid);
            if (!spatial.destination_capsule.has_value() || !(physics->move_limits.max_linear_speed > 0.f) ||
                !(physics->move_limits.max_angular_speed > 0.f))
            {
                return {};
            }
            VELK_ASSERT(physics->goal.goal_type < unit_physics_goal_type::count);
            if (physics->goal.goal_type != unit_physics_goal_type::go_to_position)
            {
                return {};
            }
            unit* const fixture = find_blocking_fixture(mover);
            if (fixture == nullptr)
            {
                return {};
            }
            const capsule& path = *spatial.destination_capsule;
            const sphere& fixture_sphere = fixture->get_spatial_data().spatial_sphere;
            const f32 tolerance = spatial.spatial_sphere.radius * 0.25f;
            const std::optional<unit_move_collision_avoidance_state>& state =
                mover.get_move().get_collision_avoidance_state();
            const bool keeps_detour =
                state.has_value() && is_detour_still_current(*state, path, fixture_sphere, tolerance);
            if (!keeps_detour)
            {
                const float3 closest = path.axis.get_closest_point(fixture_sphere.center, true);
                if (length(closest - fixture_sphere.center) - (fixture_sphere.radius + path.radius) >= 0.f)
                {
                    return {};
                }
            }
            collision_avoidance_result result = find_collision_avoidance_destination(mover, *fixture, path);
            if (result.avoidance_destination.has_value())
            {
                mover.get_move().start_collision_avoidance(simulation, path, fixture_sphere,
                                                           *result.avoidance_destination);
                pause = result.is_inside;
            }
            return result;
        }
    } // namespace unit_collision_avoidance_detail

    void update_all_units_collision_avoidance(simulation& simulation, const std::vector<unit*>& units, bool is_parallel)
    {
        if (is_parallel)
        {
            const profile_zone zone("update_all_units_collision_avoidance_parallel");
            run_parallel_chunks(units.size(), simulation_partitioner::automatic, "update_unit_collision_avoidance",
                                [&simulation, &units](u64 begin, u64 end) {
                                    for (u64 i = begin; i < end; ++i)
                                    {
                                        update_unit_collision_avoidance(simulation, *units[i]);
                                    }
                                });
        }
        else
        {
            const profile_zone zone("update_all_units_collision_avoidance_serial");
            for (unit* each : units)
            {
                update_unit_collision_avoidance(simulation, *each);
            }
        }
    }

    void update_unit_collision_avoidance(simulation& simulation, unit& mover)
    {
        bool pause = false;
        const collision_avoidance_result result =
            unit_collision_avoidance_detail::find_and_start_detour(simulation, mover, pause);

        unit_move& move = mover.get_move();
        const bool was_paused = move.pause_non_collision_avoidance_segments;
        move.pause_non_collision_avoidance_segments = pause;
        if (!pause)
        {
            move.pause_non_collision_avoidance_segments_position = {};
        }
        else if (!was_paused && !move.get_segments().empty())
        {
            // Where the plan was heading when the pause began, so that it can
            // tell when it is back there.
            move.pause_non_collision_avoidance_segments_position =
                gravity_well_position::from_destination(move.get_segments().first_segment().calculated_destination);
        }
        if (!result.avoidance_destination.has_value())
        {
            move.end_collision_avoidance(simulation);
        }
    }

    collision_avoidance_result find_collision_avoidance_destination(const unit& mover, unit& fixture,
                                                                    const capsule& destination_capsule)
    {
        using unit_collision_avoidance_detail::get_horizontal_direction;
        collision_avoidance_result result;
        VELK_ASSERT(unit_collision_avoidance_detail::get_near_gravity_well(mover) != nullptr);
        const f32 path_length = length(destination_capsule.axis.direction_with_magnitude);
        const unit_physics_definition* physics = mover.get_definition()->physics.get();
        const f32 arrival_tolerance = physics != nullptr ? physics->arrival_tolerance : 0.f;
        if (!(path_length > 1e-6f) || !(path_length > arrival_tolerance))
        {
            return result;
        }
        const float3 to_fixture = (fixture.get_position() - mover.get_position()).to_float3();
        const f32 fixture_distance = length(to_fixture);
        if (!(fixture_distance > 1e-6f))
        {
            return result;
        }
        const float3 n = to_fixture / fixture_distance;
        const f32 radii = mover.get_definition()->spatial.radius + fixture.get_definition()->spatial.radius;
        const unit_spatial_data& fixture_spatial = fixture.get_spatial_data();
        VELK_ASSERT(fixture_spatial.is_valid);

        const float3 end = destination_capsule.axis.origin + destination_capsule.axis.direction_with_magnitude -
                           fixture_spatial.spatial_sphere.center;
        const f32 end_distance = length(end);
        const float3 end_direction = end_distance > 1e-6f ? end / end_distance : -n;
        const float3 start = -n * fixture_distance;

        float3 point;
        if (dot(get_horizontal_direction(end_direction), get_horizontal_direction(-n)) < 0.f)
        {
            // The destination lies beyond the fixture: pass it on one side.
            const f32 side = std::min(radii + arrival_tolerance, path_length);
            const float3 base = -radii * n;
            const float3 first = base + side * float3{n.z, 0.f, -n.x};
            const float3 second = base + side * float3{-n.z, 0.f, n.x};
            point = get_collision_avoidance_point_cost(mover, start, second, end) <
                            get_collision_avoidance_point_cost(mover, start, first, end)
                        ? second
                        : first;
        }
        else
        {
            point = end;
            if (end_distance < radii)
            {
                result.is_inside = true;
                point = end_direction * (std::max(mover.get_definition()->spatial.radius, 10.f) + radii);
            }
        }
        result.avoidance_destination = destination{&fixture, galaxy_offset{galaxy_offset_space::global, point}};
        return result;
    }

    f32 get_collision_avoidance_point_cost(const unit& mover, const float3& start, const float3& point,
                                           const float3& end)
    {
        using unit_collision_avoidance_detail::get_direction;
        const std::optional<float3> first_leg = get_direction(point - start);
        const std::optional<float3> second_leg = get_direction(end - point);
        f32 first_angle = 0.f;
        f32 second_angle = 0.f;
        if (first_leg.has_value())
        {
            const float3 forward = mover.get_transform().basis.r2;
            first_angle = std::acos(clamp_value(dot(*first_leg, forward), -1.f, 1.f));
            if (second_leg.has_value())
            {
                second_angle = std::acos(clamp_value(dot(*second_leg, *first_leg), -1.f, 1.f));
            }
        }
        const unit_physics_data* physics = mover.get_physics_data_handle().try_get_ptr();
        const f32 max_angular_speed = physics != nullptr ? physics->move_limits.max_angular_speed : 0.f;
        const f32 max_linear_speed = physics != nullptr ? physics->move_limits.max_linear_speed : 0.f;
        return (first_angle + second_angle) / max_angular_speed +
               (length(point - start) + length(end - point)) / max_linear_speed;
    }
} // namespace velk
