#include "game/simulations/units/physics/unit_physics_data.h"

#include "engine/debugging/profile_zone.h"
#include "engine/math/angle.h"
#include "engine/random/random_stream.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/checksums/simulation_checksum_quality.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/physics/unit_physics_steering.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <cmath>

namespace velk
{
    unit_physics_data::unit_physics_data()
    {
        // A free record's goal is at its reset values without a draw.
        goal.random_bias = false;
    }

    void unit_physics_data::setup(u64 seed, const galaxy_transform& previous_transform,
                                  const galaxy_transform& current_transform)
    {
        VELK_ASSERT(!is_valid);
        is_valid = true;
        move_limits = {};
        transforms.previous_basis = previous_transform;
        transforms.basis = current_transform;
        transforms.previous_position_after_gravity_well_displacement = current_transform.position;
        transforms.basis_velocity = {};
        rigid_body = {};
        goal.goal_random_stream.seed(seed);
        VELK_ASSERT(!goal.goal_destination.has_value());
        goal.reset();
        collision_displacement = {};
        gravity_well_displacement = {};
        physics_modifiers = {};
        formation_speed.reset();
        is_building = false;
        move_limits_scalars = {};
    }

    void unit_physics_data::update_gravity_displacement(f32 time_elapsed)
    {
        VELK_ASSERT(time_elapsed > 0.f);
        transforms.previous_basis = transforms.basis;
        transforms.previous_position_after_gravity_well_displacement = transforms.basis.position;
        if (is_valid)
        {
            transforms.previous_position_after_gravity_well_displacement =
                transforms.previous_position_after_gravity_well_displacement + gravity_well_displacement;
            transforms.basis.position = transforms.basis.position + gravity_well_displacement;
            gravity_well_displacement = {};
        }
    }

    void unit_physics_data::update_move_limits(const simulation& simulation, const unit_physics_definition& definition,
                                               const unit_physics_modifiers& modifiers)
    {
        physics_modifiers = modifiers;
        recompute_move_limits(simulation, definition);
    }

    void unit_physics_data::recompute_move_limits(const simulation& simulation,
                                                  const unit_physics_definition& definition)
    {
        move_limits.update_from_definition(simulation, definition, physics_modifiers, move_limits_scalars,
                                           formation_speed, is_building);
        if (goal.goal_type == unit_physics_goal_type::hyperspace && _unit != nullptr &&
            _unit->get_definition()->hyperspace != nullptr)
        {
            goal.goal_hyperspace_speed =
                get_goal_hyperspace_speed(*_unit, goal.goal_destination, goal.goal_phase_lane_type);
        }
    }

    void unit_physics_data::clear_goal(const simulation& simulation, const unit& owner)
    {
        move_limits_scalars = {};
        if (const unit_physics_definition* definition = owner.get_definition()->physics.get())
        {
            recompute_move_limits(simulation, *definition);
        }
        goal.clear();
    }

    unit_physics_goal_context unit_physics_data::make_goal_context()
    {
        return {move_limits, transforms, rigid_body};
    }

    void unit_physics_data::begin_goal(const simulation& simulation, const unit& owner, unit_physics_goal_type type,
                                       unit_move_segment_id move_segment_id,
                                       const std::optional<unit_physics_move_limits_scalars>& scalars)
    {
        if (scalars.has_value())
        {
            move_limits_scalars = *scalars;
            if (const unit_physics_definition* definition = owner.get_definition()->physics.get())
            {
                recompute_move_limits(simulation, *definition);
            }
        }
        goal.clear();
        goal.goal_type = type;
        goal.move_segment_id = move_segment_id;
        goal.is_linear_done = false;
        goal.is_angular_done = false;
    }

    void unit_physics_data::set_go_to_position_goal(const simulation& simulation, const unit& owner,
                                                    unit_move_segment_id move_segment_id,
                                                    const std::optional<unit_physics_move_limits_scalars>& scalars,
                                                    const destination& target, const float3& up, bool stop_at_goal,
                                                    f32 arrival_tolerance, f32 steering_delay)
    {
        begin_goal(simulation, owner, unit_physics_goal_type::go_to_position, move_segment_id, scalars);
        goal.prev_did_reach_or_pass_goal_position = false;
        goal.did_reach_or_pass_goal_position = false;
        goal.goal_destination = target;
        goal.goal_destination_position = target.get_position();
        goal.goal_up = up;
        goal.goal_stop_at_goal = stop_at_goal;
        goal.goal_arrival_tolerance = arrival_tolerance;
        // 99.99999, not 100: a delay of exactly 0.5 s is 50 ticks.
        const simulation_tick now = simulation.get_current_tick();
        goal.enable_steering_tick =
            simulation_tick(now.value() + static_cast<u32>(std::ceil(steering_delay * 99.99999f)));
        goal.update(now, 0.f, make_goal_context());
    }

    void unit_physics_data::set_rotate_to_forward_up_goal(
        const simulation& simulation, const unit& owner, unit_move_segment_id move_segment_id,
        const std::optional<unit_physics_move_limits_scalars>& scalars, const float3& forward, const float3& up,
        bool do_banking)
    {
        begin_goal(simulation, owner, unit_physics_goal_type::rotate_to_forward_up, move_segment_id, scalars);
        goal.goal_forward = normalize(forward);
        goal.goal_up = up;
        goal.goal_do_banking = do_banking;
        goal.update(simulation.get_current_tick(), 0.f, make_goal_context());
    }

    void unit_physics_data::set_orbit_position_goal(const simulation& simulation, const unit& owner,
                                                    unit_move_segment_id move_segment_id,
                                                    const std::optional<unit_physics_move_limits_scalars>& scalars,
                                                    const destination& target, f32 range, f32 tilt_angle,
                                                    const unit_move_alignment_state& alignment)
    {
        begin_goal(simulation, owner, unit_physics_goal_type::orbit_position, move_segment_id, scalars);
        goal.goal_destination = target;
        goal.goal_destination_position = target.get_position();
        goal.goal_range = range;
        goal.goal_alignment = alignment;
        const float3 to_target = (goal.goal_destination_position - transforms.basis.position).to_float3();
        const f32 dist = length(to_target);
        if (dist > 1e-6f)
        {
            const float3 direction = to_target / dist;
            const float3x3 tilted = float3x3::make_rotation_forward_up(direction, float3{0.f, 1.f, 0.f}) *
                                    float3x3::make_rotation_axis_angle(direction, tilt_angle);
            goal.goal_up = tilted.r1;
        }
        else
        {
            goal.goal_up = transforms.basis.basis.r1;
        }
        goal.update(simulation.get_current_tick(), 0.f, make_goal_context());
    }

    void unit_physics_data::set_flight_pattern_goal(const simulation& simulation, const unit& owner,
                                                    unit_move_segment_id move_segment_id,
                                                    const std::optional<unit_physics_move_limits_scalars>& scalars,
                                                    const float3& forward, const float3& up,
                                                    const float3& linear_direction, bool stop_at_goal,
                                                    const galaxy_transform& reference, const destination& target)
    {
        begin_goal(simulation, owner, unit_physics_goal_type::flight_pattern, move_segment_id, scalars);
        float3x3 frame = reference.basis;
        if (target.has_value())
        {
            const float3 to_target = (target.get_position() - transforms.basis.position).to_float3();
            const f32 dist = length(to_target);
            if (dist > 1e-6f)
            {
                frame = float3x3::make_rotation_forward_up(to_target / dist, float3{0.f, 1.f, 0.f});
            }
        }
        goal.goal_forward = forward * frame;
        goal.goal_up = up * frame;
        goal.goal_linear_direction = linear_direction;
        goal.goal_stop_at_goal = stop_at_goal;
        goal.goal_do_banking = false;
        goal.goal_destination = target;
        goal.update(simulation.get_current_tick(), 0.f, make_goal_context());
    }

    f32 get_goal_hyperspace_speed(const unit& mover, const destination& target, phase_lane_type lane_type)
    {
        const unit_hyperspace_definition* hyperspace = mover.get_definition()->hyperspace.get();
        VELK_ASSERT(hyperspace != nullptr);
        if (hyperspace == nullptr)
        {
            return 0.f;
        }
        const f32 base = lane_type == phase_lane_type::star ? hyperspace->speed_between_stars : hyperspace->speed;
        // The unit modifier totals come with the unit components: none so far.
        f32 speed = apply_modifier_values(base, modifier_values{});
        if (target.has_value())
        {
            VELK_ASSERT(target.target->is_gravity_well());
            if (const gravity_well_data* well = target.target->get_gravity_well_data())
            {
                speed = std::max(speed, 2.f * well->get_orbit_linear_speed());
            }
        }
        return speed;
    }

    void unit_physics_data::set_hyperspace_goal(const simulation& simulation, const unit& owner,
                                                unit_move_segment_id move_segment_id, const destination& target,
                                                phase_lane_type lane_type)
    {
        begin_goal(simulation, owner, unit_physics_goal_type::hyperspace, move_segment_id, std::nullopt);
        goal.prev_did_reach_or_pass_goal_position = false;
        goal.did_reach_or_pass_goal_position = false;
        goal.goal_destination = target;
        goal.goal_destination_position = target.get_position();
        goal.goal_up = float3{0.f, 1.f, 0.f};
        goal.goal_phase_lane_type = lane_type;
        goal.goal_hyperspace_speed = get_goal_hyperspace_speed(owner, target, lane_type);
        VELK_ASSERT(goal.goal_hyperspace_speed > 0.f);
        goal.update(simulation.get_current_tick(), 0.f, make_goal_context());
    }

    void unit_physics_data::set_brake_to_stop_goal(const simulation& simulation, const unit& owner,
                                                   unit_move_segment_id move_segment_id,
                                                   const std::optional<unit_physics_move_limits_scalars>& scalars)
    {
        begin_goal(simulation, owner, unit_physics_goal_type::brake_to_stop, move_segment_id, scalars);
        goal.goal_stop_at_goal = true;
        goal.update(simulation.get_current_tick(), 0.f, make_goal_context());
    }

    void unit_physics_data::set_attract_or_repel_goal(const simulation& simulation, const unit& owner,
                                                      unit_move_segment_id move_segment_id, bool is_attract,
                                                      const destination& target, f32 initial_linear_speed,
                                                      f32 max_linear_speed, f32 time_to_max_linear_speed,
                                                      f32 arrival_tolerance)
    {
        begin_goal(simulation, owner,
                   is_attract ? unit_physics_goal_type::attract_to_position
                              : unit_physics_goal_type::repel_from_position,
                   move_segment_id, std::nullopt);
        goal.prev_did_reach_or_pass_goal_position = false;
        goal.did_reach_or_pass_goal_position = false;
        goal.goal_destination = target;
        goal.goal_destination_position = target.get_position();
        goal.external_max_linear_speed = max_linear_speed;
        goal.external_max_linear_acceleration =
            max_linear_speed > 0.f ? max_linear_speed / std::max(time_to_max_linear_speed,
                                                                 unit_physics_definition::minimum_time_to_max_speed)
                                   : 0.f;
        if (is_attract)
        {
            goal.goal_arrival_tolerance = arrival_tolerance;
        }
        else
        {
            goal.initial_linear_speed = initial_linear_speed;
        }
        goal.update(simulation.get_current_tick(), 0.f, make_goal_context());
    }

    void unit_physics_data::update_goal_destination(unit_move_segment_id move_segment_id, const destination& target)
    {
        VELK_ASSERT(goal.move_segment_id == move_segment_id);
        goal.goal_destination = target;
    }

    void unit_physics_data::update_rigid_body(simulation_tick tick, f32 time_elapsed)
    {
        VELK_ASSERT(time_elapsed > 0.f);
        if (!is_valid)
        {
            return;
        }
        if (goal.update(tick, time_elapsed, make_goal_context()))
        {
            const profile_zone zone("update_physics_rigid_body");
            // Semi-implicit Euler: the velocity first, then the position
            // with the new velocity.
            rigid_body.linear_acceleration = rigid_body.force;
            rigid_body.linear_velocity = rigid_body.linear_velocity + rigid_body.linear_acceleration * time_elapsed;
            rigid_body.linear_speed = length(rigid_body.linear_velocity);
            transforms.basis.position = transforms.basis.position + rigid_body.linear_velocity * time_elapsed;
            rigid_body.force = {};
            rigid_body.angular_acceleration = rigid_body.torque;
            rigid_body.angular_velocity = rigid_body.angular_velocity + rigid_body.angular_acceleration * time_elapsed;
            rigid_body.angular_speed = length(rigid_body.angular_velocity);
            update_rotation_from_angular_velocity(time_elapsed, rigid_body.angular_velocity, rigid_body.angular_speed,
                                                  transforms.basis.basis);
            rigid_body.torque = {};
        }
        transforms.basis.position = transforms.basis.position + collision_displacement * time_elapsed;
        collision_displacement = {};
        if (goal.goal_type == unit_physics_goal_type::go_to_position)
        {
            goal.update_reached_or_passed(make_goal_context());
        }
    }

    void unit_physics_data::execute_goal_reached_triggers(simulation& simulation)
    {
        if (is_valid && _unit != nullptr && goal.was_reached_in_this_step())
        {
            run_unit_buff_trigger(simulation, *_unit, "on_current_spawner_physics_destination_reached", true);
        }
    }

    void unit_physics_data::on_unit_dead(simulation& simulation)
    {
        VELK_ASSERT(!simulation.is_random_stream_locked());
        if (goal.goal_type == unit_physics_goal_type::hyperspace)
        {
            return;
        }
        if (move_limits.disable_goal_tracking_on_death)
        {
            move_limits_scalars = {};
            if (_unit != nullptr)
            {
                clear_goal(simulation, *_unit);
            }
            else
            {
                goal.clear();
            }
            goal.is_goal_stop_stabilizing_enabled = false;
        }
        random_stream& stream = simulation.get_random_stream();
        const float_range& sinking = move_limits.death_linear_speed_range;
        const f32 sinking_speed = sinking.min_value < sinking.max_value
                                      ? stream.next_float(sinking.min_value, sinking.max_value)
                                      : sinking.min_value;
        rigid_body.linear_velocity.y -= sinking_speed;
        rigid_body.linear_speed = length(rigid_body.linear_velocity);
        const float_range& tumbling = move_limits.death_angular_speed_range;
        const f32 tumbling_speed = tumbling.min_value < tumbling.max_value
                                       ? stream.next_float(tumbling.min_value, tumbling.max_value)
                                       : tumbling.min_value;
        const float3 axis = stream.next_unit_float3();
        rigid_body.angular_velocity = rigid_body.angular_velocity + axis * tumbling_speed;
        rigid_body.angular_speed = length(rigid_body.angular_velocity);
    }

    void serialize(serializer& s, unit_physics_data& data)
    {
        serialize(s, "is_valid", data.is_valid);
        if (!data.is_valid)
        {
            return;
        }
        serialize(s, "move_limits", data.move_limits);
        serialize(s, "basis", data.transforms);
        serialize(s, "rigid_body", data.rigid_body);
        serialize(s, "goal", data.goal);
        serialize_finite_float3(s, "collision_displacement", data.collision_displacement);
        VELK_ASSERT(length_squared(data.gravity_well_displacement) == 0.f);
        serialize(s, "physics_modifiers", data.physics_modifiers);
        serialize_optional_finite(s, "formation_speed", data.formation_speed);
        serialize(s, "is_building", data.is_building);
        serialize(s, "move_limits_scalars", data.move_limits_scalars);
    }

    u32 make_checksum(const unit_physics_data& data, simulation_checksum_quality quality)
    {
        if (!data.is_valid)
        {
            return 0;
        }
        u32 checksum =
            make_checksum(data.move_limits) + make_checksum(data.transforms) + make_checksum(data.rigid_body);
        if (quality != simulation_checksum_quality::full_without_physics_goal)
        {
            checksum += make_checksum(data.goal);
        }
        checksum += fletcher32_of(data.collision_displacement);
        VELK_ASSERT(length_squared(data.gravity_well_displacement) == 0.f);
        checksum += make_checksum(data.physics_modifiers);
        if (data.formation_speed.has_value())
        {
            checksum += 1u + fletcher32_of(*data.formation_speed);
        }
        if (data.is_building)
        {
            checksum += 1u;
        }
        return checksum + make_checksum(data.move_limits_scalars);
    }
} // namespace velk
