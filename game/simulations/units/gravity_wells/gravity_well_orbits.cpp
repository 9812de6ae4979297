// The orbit of a gravity well around its parent: computed once the galaxy
// is placed, stepped by the physics phase, carried to the orbit children and
// to the units inside.

#include "engine/debugging/profile_zone.h"
#include "engine/math/float3x3.h"
#include "engine/utility/assert.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/physics/unit_without_physics_data.h"
#include "game/simulations/units/unit.h"

#include <cmath>

namespace velk
{
    void gravity_well_data::update_orbit(f32 orbit_speed_option, std::optional<orbit_time_point> first,
                                         std::optional<orbit_time_point> second,
                                         const gravity_well_data* copy_time_from)
    {
        if (_orbit_parent == nullptr)
        {
            update_orbit_hierarchy_radius();
            return;
        }
        const double3 well = get_unit().get_position();
        const unit& parent = *_orbit_parent;
        const double3 parent_position = parent.get_position();
        _orbit_radius = (well - parent_position).length();
        if (!VELK_CHECK(_orbit_radius > 0.0))
        {
            return;
        }
        const double3 difference = well - parent_position;
        const float3 direction{static_cast<f32>(difference.x / _orbit_radius),
                               static_cast<f32>(difference.y / _orbit_radius),
                               static_cast<f32>(difference.z / _orbit_radius)};
        const float3 up = parent.get_transform().basis.r1;
        const float3 tangent = cross(up, direction);
        const f32 tangent_length = length(tangent);
        const float3 forward = tangent_length > 1e-6f ? tangent * (1.f / tangent_length) : float3{1.f, 0.f, 0.f};
        _orbit_axis = float3x3::make_rotation_forward_up(forward, direction).r0;
        if (copy_time_from != nullptr)
        {
            _orbit_time_in_hours = copy_time_from->_orbit_time_in_hours;
            VELK_ASSERT(_orbit_time_in_hours > 0.f);
        }
        else if (first.has_value() && second.has_value() && first->time_in_hours > 0.f && second->time_in_hours > 0.f)
        {
            const f64 t_range = second->radius - first->radius;
            f64 time = first->time_in_hours;
            if (VELK_CHECK(std::abs(t_range) > 0.0))
            {
                time = static_cast<f64>(first->time_in_hours) +
                       (_orbit_radius - first->radius) / t_range *
                           static_cast<f64>(second->time_in_hours - first->time_in_hours);
            }
            _orbit_time_in_hours = static_cast<f32>(time) / _orbit_speed_scalar;
            VELK_ASSERT(_orbit_time_in_hours > 0.f);
        }
        if (_orbit_time_in_hours > 0.f)
        {
            _initial_orbit_angular_speed = 0.0017453294f / _orbit_time_in_hours;
        }
        _orbit_angular_speed = _initial_orbit_angular_speed * orbit_speed_option;
        _orbit_linear_speed = _orbit_angular_speed * static_cast<f32>(_orbit_radius);
    }

    void gravity_well_data::update_orbit_hierarchy_radius()
    {
        _orbit_hierarchy_radius =
            _move_area_datas[1].current_sockets.circles.empty() ? 0.0 : static_cast<f64>(get_outer_move_area_radius());
        const double3 well = get_unit().get_position();
        for (unit* child : _orbit_children)
        {
            gravity_well_data& child_data = *child->get_gravity_well_data();
            child_data.update_orbit_hierarchy_radius();
            const f64 candidate = (child->get_position() - well).length() + child_data._orbit_hierarchy_radius;
            _orbit_hierarchy_radius = std::max(_orbit_hierarchy_radius, candidate);
        }
    }

    float3 gravity_well_data::predict_next_gravity_well_displacement(f32 step_seconds) const
    {
        const profile_zone zone("predict_next_gravity_well_displacement");
        if (!VELK_CHECK(_orbit_parent != nullptr) || !(_orbit_radius > 0.0))
        {
            return {};
        }
        const double3 well = get_unit().get_position();
        const double3 parent = _orbit_parent->get_position();
        const double3 difference = well - parent;
        const f64 distance = difference.length();
        float3 direction{1.f, 0.f, 0.f};
        if (distance > 0.0001)
        {
            direction = {static_cast<f32>(difference.x / distance), static_cast<f32>(difference.y / distance),
                         static_cast<f32>(difference.z / distance)};
        }
        f32 angle = step_seconds * _orbit_angular_speed;
        if (!_orbit_direction_is_clockwise)
        {
            angle = -angle;
        }
        const float3 rotated = direction * float3x3::make_rotation_axis_angle(_orbit_axis, angle);
        const double3 next{parent.x + static_cast<f64>(rotated.x) * _orbit_radius,
                           parent.y + static_cast<f64>(rotated.y) * _orbit_radius,
                           parent.z + static_cast<f64>(rotated.z) * _orbit_radius};
        return (next - well).to_float3();
    }

    void gravity_well_data::add_displacement_with_children(const float3& displacement)
    {
        if (unit_without_physics_data* data = get_unit().get_without_physics_data())
        {
            data->gravity_well_displacement = data->gravity_well_displacement + displacement;
        }
        for (unit* child : _orbit_children)
        {
            child->get_gravity_well_data()->add_displacement_with_children(displacement);
        }
    }

    void gravity_well_data::set_position_with_children(const double3& position)
    {
        unit& well = get_unit();
        const double3 delta = position - well.get_position();
        well.set_position(position);
        for (unit* each : _all_units)
        {
            each->set_position(each->get_position() + delta);
        }
        for (unit* child : _orbit_children)
        {
            child->get_gravity_well_data()->set_position_with_children(child->get_position() + delta);
        }
    }
} // namespace velk
