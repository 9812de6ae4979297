#include "engine/math/float3x3.h"
#include "engine/math/remap_clamped.h"
#include "engine/random/random_stream.h"
#include "engine/utility/assert.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/movement/unit_can_hyperspace_now.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/movement/unit_move.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace unit_move_segment_steps_detail
    {
        using result = unit_move_segment_update_result;

        f32 get_arrival_tolerance(const unit& mover)
        {
            const unit_physics_definition* physics = mover.get_definition()->physics.get();
            return physics != nullptr ? physics->arrival_tolerance : 0.f;
        }

        // The well of a destination as a flight pattern, an orbit or a push
        // sees it: the target itself when it is a well, else its current one.
        unit* get_near_gravity_well(const destination& target)
        {
            if (target.target == nullptr)
            {
                return nullptr;
            }
            return target.target->is_gravity_well() ? target.target : target.target->get_current_gravity_well();
        }

        bool is_unit_limit_reached(const unit& mover, const unit* destination_gravity_well)
        {
            const gravity_well_data* well =
                destination_gravity_well != nullptr ? destination_gravity_well->get_gravity_well_data() : nullptr;
            return well != nullptr &&
                   well->is_unit_limit_reached_for_player(*mover.get_definition(), mover.get_owner_player());
        }

        // A step that hands its segment to a physics goal within the
        // destination's well: re-plans once the unit is elsewhere, sets the
        // goal when the segment does not own it yet, and ends with the goal.
        template <typename SetGoal>
        result update_goal_in_destination_well(unit& mover, const unit_move_segment& segment, SetGoal set_goal)
        {
            if (get_near_gravity_well(segment.destination) != mover.get_current_gravity_well())
            {
                return result::replan;
            }
            if (!segment.owns_physics_goal(mover))
            {
                set_goal();
            }
            return mover.get_physics_data().goal.is_done() ? result::finished : result::running;
        }
    } // namespace unit_move_segment_steps_detail

    u32 get_hyperspace_charge_ticks(const unit& mover, const unit_hyperspace_definition& hyperspace,
                                    const modifier_values& charge_time_modifier)
    {
        random_stream stream(make_random_seed(mover));
        const f32 r = stream.next_float(-hyperspace.charge_time_variance, hyperspace.charge_time_variance);
        const f32 factor = get_modifier_scalar_factor(charge_time_modifier.scalar);
        const f32 seconds = std::max(0.f, (hyperspace.charge_time + r + charge_time_modifier.additive) * factor);
        return static_cast<u32>(std::ceil(seconds * 99.99999f));
    }

    void unit_move::start_go_to_goal(simulation& simulation, const unit_move_segment& segment, bool stop_at_destination)
    {
        unit& mover = get_unit();
        mover.get_physics_data().set_go_to_position_goal(
            simulation, mover, segment.id, segment.move_limits_scalars, segment.calculated_destination,
            float3{0.f, 1.f, 0.f}, stop_at_destination, unit_move_segment_steps_detail::get_arrival_tolerance(mover),
            0.f);
    }

    unit_move_segment_update_result unit_move::update_segment(const unit_move_update_params& params,
                                                              unit_move_segment& segment, bool is_detour)
    {
        using unit_move_segment_steps_detail::result;
        unit& mover = get_unit();
        VELK_ASSERT(!_change_gravity_well_and_phase_lane_request.has_value());
        if (segment.destination.has_value())
        {
            if (const fleet_data* fleet = segment.destination.target->get_fleet_data();
                fleet != nullptr && fleet->get_leader() == &mover && !fleet->is_waiting())
            {
                return result::abort;
            }
        }
        result outcome = result::abort;
        switch (segment.type)
        {
        case unit_move_segment_type::go_to_target:
            outcome = update_go_to_target(params, segment, is_detour);
            break;
        case unit_move_segment_type::exit_gravity_well:
            outcome = update_exit_gravity_well(params, segment);
            break;
        case unit_move_segment_type::enter_wormhole:
            outcome = update_enter_wormhole(params, segment);
            break;
        case unit_move_segment_type::hyperspace_to_target:
            outcome = update_hyperspace_to_target(params, segment);
            break;
        case unit_move_segment_type::wormhole_travel_to_target:
            outcome = update_wormhole_travel_to_target(params, segment);
            break;
        case unit_move_segment_type::do_flight_pattern:
            outcome = update_do_flight_pattern(params, segment);
            break;
        case unit_move_segment_type::face_direction:
            if (!segment.owns_physics_goal(mover))
            {
                mover.get_physics_data().set_rotate_to_forward_up_goal(params.simulation, mover, segment.id,
                                                                       segment.move_limits_scalars, segment.forward,
                                                                       segment.up, segment.do_banking);
            }
            outcome = mover.get_physics_data().goal.is_done() ? result::finished : result::running;
            break;
        case unit_move_segment_type::brake_to_stop:
            mover.get_physics_data().clear_goal(params.simulation, mover);
            outcome = result::running;
            break;
        case unit_move_segment_type::orbit_target:
            outcome = update_orbit_target(params, segment);
            break;
        case unit_move_segment_type::stabilize_linear_velocity:
            if (!segment.owns_physics_goal(mover))
            {
                mover.get_physics_data().set_brake_to_stop_goal(params.simulation, mover, segment.id,
                                                                segment.move_limits_scalars);
            }
            outcome = mover.get_physics_data().goal.is_done() ? result::finished : result::running;
            break;
        case unit_move_segment_type::attract_to_position:
        case unit_move_segment_type::repel_from_position:
            outcome = update_attract_or_repel(params, segment);
            break;
        case unit_move_segment_type::none:
        case unit_move_segment_type::count:
            VELK_ASSERT(false);
            return result::abort;
        }
        if (_change_gravity_well_and_phase_lane_request.has_value() && !params.can_change_simulation())
        {
            VELK_ASSERT(params.can_change_simulation());
        }
        return outcome;
    }

    unit_move_segment_update_result unit_move::update_go_to_target(const unit_move_update_params& params,
                                                                   unit_move_segment& segment, bool is_detour)
    {
        using unit_move_segment_steps_detail::result;
        unit& mover = get_unit();
        if (segment.is_go_to_wormhole_fixture() &&
            mover.get_current_gravity_well() == segment.get_wormhole_destination_gravity_well())
        {
            return result::finished;
        }
        if (mover.get_current_gravity_well() != get_destination_gravity_well_of(segment.destination))
        {
            return result::replan;
        }
        segment.calculated_destination = segment.calculate_destination(params.simulation, mover, *this);
        VELK_ASSERT(segment.get_calculated_destination().has_value());
        if (!segment.calculated_destination.has_value())
        {
            return result::replan;
        }
        if (is_at_paused_position(segment))
        {
            return segment.follow_target ? result::running : result::finished;
        }
        if (segment.follow_target && segment.destination.target->get_health().is_dead())
        {
            return result::finished;
        }
        if (segment.owns_physics_goal(mover))
        {
            mover.get_physics_data().update_goal_destination(segment.id, segment.calculated_destination);
        }
        else
        {
            start_go_to_goal(params.simulation, segment, segment.stop_at_destination);
            if (!is_detour)
            {
                mark_formation_children_for_synchronization();
            }
        }
        return mover.get_physics_data().goal.is_done() ? result::finished : result::running;
    }

    unit_move_segment_update_result unit_move::update_exit_gravity_well(const unit_move_update_params& params,
                                                                        unit_move_segment& segment)
    {
        using unit_move_segment_steps_detail::result;
        unit& mover = get_unit();
        simulation& simulation = params.simulation;
        VELK_ASSERT(mover.get_current_gravity_well() == segment.source_gravity_well);
        VELK_ASSERT(mover.get_current_gravity_well() != segment.destination.target);
        VELK_ASSERT(segment.destination.has_value() && segment.destination.target->is_gravity_well());
        angle_dist_to_charge = 0.f;
        if (!has_usable_phase_lane(simulation, mover, mover.get_current_gravity_well(), segment.destination.target))
        {
            return result::replan;
        }
        if (const unit_move_segment& final_segment = _segments.get_array().front();
            final_segment.destination.has_value() &&
            get_destination_gravity_well_of(final_segment.destination) == mover.get_current_gravity_well())
        {
            return result::replan;
        }
        segment.calculated_destination = segment.calculate_destination(simulation, mover, *this);
        if (!segment.calculated_destination.has_value())
        {
            return result::replan;
        }
        using status = unit_move_segment_exit_gravity_well_status;
        if (is_at_paused_position(segment) && segment.exit_gravity_well_status == status::go_to_jump_position)
        {
            segment.exit_gravity_well_status = status::rotate_to_charge;
        }
        if (segment.exit_gravity_well_status != status::go_to_jump_position)
        {
            if (!can_unit_hyperspace_now(mover) ||
                unit_move_segment_steps_detail::is_unit_limit_reached(mover, segment.destination.target))
            {
                return result::abort;
            }
        }
        unit_physics_data& physics = mover.get_physics_data();
        if (!segment.owns_physics_goal(mover))
        {
            segment.exit_gravity_well_status = status::go_to_jump_position;
            start_go_to_goal(simulation, segment, segment.stop_at_destination);
            if (!segment.jump_node.has_value() && segment.source_gravity_well != nullptr)
            {
                segment.jump_node =
                    segment.source_gravity_well->get_gravity_well_data()->get_edge_point_toward_gravity_well(
                        *segment.destination.target, unit_position_source::get_default());
            }
            mark_formation_children_for_synchronization();
        }
        VELK_ASSERT(segment.exit_gravity_well_status != status::none);
        if (segment.exit_gravity_well_status == status::go_to_jump_position)
        {
            physics.update_goal_destination(segment.id, segment.calculated_destination);
            if (!physics.goal.is_done())
            {
                return result::running;
            }
            if (segment.jump_node.has_value())
            {
                const float3 axis = segment.jump_node->capsule.axis.direction_with_magnitude;
                const f32 axis_length = length(axis);
                const float3 forward = axis_length > 1e-6f ? axis / axis_length : float3{1.f, 0.f, 0.f};
                physics.set_rotate_to_forward_up_goal(simulation, mover, segment.id, segment.move_limits_scalars,
                                                      forward, float3{0.f, 1.f, 0.f}, segment.do_banking);
                segment.exit_gravity_well_status = status::rotate_to_charge;
            }
            else
            {
                segment.exit_gravity_well_status = status::wait_for_formation_ready_to_jump;
            }
        }
        const unit_hyperspace_definition* hyperspace = mover.get_definition()->hyperspace.get();
        if (segment.exit_gravity_well_status == status::rotate_to_charge)
        {
            VELK_ASSERT(segment.jump_node.has_value());
            if (physics.goal.is_done() || !segment.jump_node.has_value())
            {
                segment.exit_gravity_well_status = status::wait_for_formation_ready_to_jump;
            }
            else
            {
                const float3 axis = segment.jump_node->capsule.axis.direction_with_magnitude;
                const f32 axis_length = length(axis);
                const float3 direction = axis_length > 1e-6f ? axis / axis_length : float3{1.f, 0.f, 0.f};
                const f32 cosine = std::clamp(dot(mover.get_transform().basis.r2, direction), -1.f, 1.f);
                angle_dist_to_charge = std::acos(cosine);
                // Formation members charge at looser angles by their jump
                // rank, so that a formation's ships do not all wait on the
                // last one to turn.
                f32 tolerance = hyperspace != nullptr ? hyperspace->min_charge_angle.radians : 0.f;
                if (hyperspace != nullptr && mover.get_formation_member().get_formation() != nullptr)
                {
                    const u64 rank_count = params.simulation.get_uniforms().unit.max_hyperspace_charge_time_unit_count;
                    tolerance = remap_clamped(static_cast<f32>(mover.get_formation_member().ready_to_jump_rank), 0.f,
                                              static_cast<f32>(rank_count), hyperspace->min_charge_angle.radians,
                                              hyperspace->max_charge_angle.radians);
                }
                if (tolerance < angle_dist_to_charge)
                {
                    return result::running;
                }
                segment.exit_gravity_well_status = status::wait_for_formation_ready_to_jump;
            }
        }
        if (segment.exit_gravity_well_status == status::wait_for_formation_ready_to_jump)
        {
            const formation* joined = mover.get_formation_member().get_formation();
            if (is_jump_with_formation_enabled && segment.synchronized_formation_id.has_value() && joined != nullptr &&
                joined->get_id().raw_value() == segment.synchronized_formation_id.raw_value())
            {
                const unit* leader = joined->get_leader();
                if (leader != nullptr && get_gravity_well(leader) == get_gravity_well(&mover) &&
                    !joined->is_ready_to_jump())
                {
                    return result::running;
                }
            }
            if (hyperspace == nullptr)
            {
                return result::abort;
            }
            const u32 ticks = get_hyperspace_charge_ticks(mover, *hyperspace, modifier_values{});
            const simulation_tick now = simulation.get_current_tick();
            VELK_ASSERT(now.has_value());
            segment.finished_tick = simulation_tick(now.value() + ticks);
            VELK_ASSERT(segment.finished_tick.has_value());
            segment.exit_gravity_well_status = status::hyperspace_charge;
        }
        if (segment.exit_gravity_well_status == status::hyperspace_charge)
        {
            return simulation.get_current_tick().value() >= segment.finished_tick.value() ? result::finished
                                                                                          : result::running;
        }
        VELK_ASSERT(false);
        return result::abort;
    }

    unit_move_segment_update_result unit_move::update_enter_wormhole(const unit_move_update_params& params,
                                                                     unit_move_segment& segment)
    {
        using unit_move_segment_steps_detail::result;
        unit& mover = get_unit();
        VELK_ASSERT(mover.get_current_gravity_well() == segment.source_gravity_well);
        VELK_ASSERT(mover.get_current_gravity_well() != segment.destination.target);
        VELK_ASSERT(segment.destination.has_value() && segment.destination.target->is_gravity_well());
        if (!has_usable_phase_lane(params.simulation, mover, mover.get_current_gravity_well(),
                                   segment.destination.target))
        {
            return result::abort;
        }
        segment.calculated_destination = segment.calculate_destination(params.simulation, mover, *this);
        if (!segment.calculated_destination.has_value() ||
            unit_move_segment_steps_detail::is_unit_limit_reached(mover, segment.destination.target))
        {
            return result::abort;
        }
        if (is_at_paused_position(segment))
        {
            return result::finished;
        }
        if (segment.owns_physics_goal(mover))
        {
            mover.get_physics_data().update_goal_destination(segment.id, segment.calculated_destination);
        }
        else
        {
            start_go_to_goal(params.simulation, segment, false);
            mark_formation_children_for_synchronization();
        }
        return mover.get_physics_data().goal.is_done() ? result::finished : result::running;
    }

    unit_move_segment_update_result unit_move::update_hyperspace_to_target(const unit_move_update_params& params,
                                                                           unit_move_segment& segment)
    {
        using unit_move_segment_steps_detail::result;
        unit& mover = get_unit();
        VELK_ASSERT(segment.destination.has_value() && segment.destination.target->is_gravity_well());
        unit_physics_data& physics = mover.get_physics_data();
        if (!segment.owns_physics_goal(mover))
        {
            segment.calculated_destination = segment.calculate_destination(params.simulation, mover, *this);
            if (!segment.calculated_destination.has_value())
            {
                VELK_ASSERT(segment.is_calculate_destination_enabled);
                return result::replan;
            }
            if (!params.can_change_simulation())
            {
                return result::running;
            }
            phase_lane_type lane_type = phase_lane_type::normal;
            if (segment.source_gravity_well != nullptr)
            {
                unit* phase_lane = get_usable_phase_lane(params.simulation, mover, segment.source_gravity_well,
                                                         segment.destination.target);
                if (phase_lane == nullptr)
                {
                    return result::replan;
                }
                VELK_ASSERT(!phase_lane->get_phase_lane_data()->is_marked_for_delete());
                lane_type = phase_lane->get_phase_lane_data()->get_type();
                _change_gravity_well_and_phase_lane_request =
                    unit_gravity_wells_and_phase_lane{nullptr, segment.destination.target, phase_lane, nullptr};
            }
            else
            {
                VELK_ASSERT(mover.get_current_gravity_well() == nullptr);
            }
            physics.set_hyperspace_goal(params.simulation, mover, segment.id, segment.calculated_destination,
                                        lane_type);
            return result::running;
        }
        if (physics.goal.is_done())
        {
            if (!params.can_change_simulation())
            {
                return result::running;
            }
            if (!segment.is_change_gravity_well_to_destination_enabled)
            {
                return result::finished;
            }
            unit* gravity_well_in = segment.destination.target;
            VELK_ASSERT(gravity_well_in != nullptr && gravity_well_in->is_gravity_well());
            _change_gravity_well_and_phase_lane_request =
                unit_gravity_wells_and_phase_lane{gravity_well_in, nullptr, nullptr, nullptr};
            return result::finished;
        }
        if (segment.is_calculate_destination_enabled)
        {
            segment.calculated_destination = segment.calculate_destination(params.simulation, mover, *this);
        }
        if (segment.calculated_destination.has_value())
        {
            physics.update_goal_destination(segment.id, segment.calculated_destination);
        }
        return result::running;
    }

    unit_move_segment_update_result unit_move::update_wormhole_travel_to_target(const unit_move_update_params& params,
                                                                                unit_move_segment& segment)
    {
        using unit_move_segment_steps_detail::result;
        unit& mover = get_unit();
        VELK_ASSERT(segment.destination.has_value() && segment.destination.target->is_gravity_well());
        VELK_ASSERT(segment.is_calculate_destination_enabled);
        segment.calculated_destination = segment.calculate_destination(params.simulation, mover, *this);
        if (!segment.calculated_destination.has_value())
        {
            VELK_ASSERT(segment.calculated_destination.has_value());
            return result::running;
        }
        if (!params.can_change_simulation())
        {
            return result::running;
        }
        const std::vector<unit*>& lanes =
            segment.destination.target->get_gravity_well_data()->get_phase_lanes_by_type(phase_lane_type::wormhole);
        if (lanes.empty())
        {
            return result::abort;
        }
        unit* wormhole_phase_lane = lanes.front();
        _change_gravity_well_and_phase_lane_request =
            unit_gravity_wells_and_phase_lane{segment.destination.target, nullptr, nullptr, wormhole_phase_lane};
        return result::finished;
    }

    unit_move_segment_update_result unit_move::update_do_flight_pattern(const unit_move_update_params& params,
                                                                        unit_move_segment& segment)
    {
        unit& mover = get_unit();
        return unit_move_segment_steps_detail::update_goal_in_destination_well(mover, segment, [&] {
            const unit_move_segment_flight_pattern& pattern = segment.flight_pattern;
            mover.get_physics_data().set_flight_pattern_goal(
                params.simulation, mover, segment.id, pattern.move_limits_scalars, pattern.forward, pattern.up,
                pattern.linear_direction, pattern.stop_at_goal, segment.start_basis, segment.destination);
        });
    }

    unit_move_segment_update_result unit_move::update_orbit_target(const unit_move_update_params& params,
                                                                   unit_move_segment& segment)
    {
        unit& mover = get_unit();
        return unit_move_segment_steps_detail::update_goal_in_destination_well(mover, segment, [&] {
            mover.get_physics_data().set_orbit_position_goal(
                params.simulation, mover, segment.id, segment.move_limits_scalars, segment.destination, segment.range,
                segment.orbit_roll_angle, segment.alignment);
        });
    }

    unit_move_segment_update_result unit_move::update_attract_or_repel(const unit_move_update_params& params,
                                                                       unit_move_segment& segment)
    {
        unit& mover = get_unit();
        return unit_move_segment_steps_detail::update_goal_in_destination_well(mover, segment, [&] {
            mover.get_physics_data().set_attract_or_repel_goal(
                params.simulation, mover, segment.id, segment.type == unit_move_segment_type::attract_to_position,
                segment.destination, segment.initial_linear_speed, segment.max_linear_speed,
                segment.time_to_max_linear_speed, unit_move_segment_steps_detail::get_arrival_tolerance(mover));
        });
    }
} // namespace velk
