#include "game/simulations/units/movement/unit_move.h"

#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/formations/formation.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/movement/unit_hyperspace_definition.h"
#include "game/simulations/units/physics/unit_physics_data.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    bool unit_move_segments::is_first_segment_locked_now(const unit& mover) const
    {
        return !_segments.empty() && _segments.back().is_locked_now(mover);
    }

    bool unit_move_segments::empty_or_contains_only_locked_segment_now(const unit& mover) const
    {
        return _segments.empty() ||
               (_segments.size() == 1 && _segments.back().type == unit_move_segment_type::hyperspace_to_target &&
                _segments.back().owns_physics_goal(mover));
    }

    void unit_move_segments::push_front(const unit& mover, unit_move_segment segment)
    {
        VELK_ASSERT(!is_first_segment_locked_now(mover));
        _segments.push_back(std::move(segment));
    }

    void unit_move_segments::insert_last(simulation& simulation, unit& mover, unit_move_segment segment)
    {
        _segments.insert(_segments.begin(), std::move(segment));
        _segments.front().begin(simulation, mover);
    }

    void unit_move_segments::pop_front(simulation& simulation, unit& mover)
    {
        unit_move_segment removed = std::move(_segments.back());
        _segments.pop_back();
        removed.end(simulation, mover);
    }

    void unit_move_segments::remove_segments_to(simulation& simulation, unit& mover, const unit* lost)
    {
        std::vector<unit_move_segment> kept;
        for (unit_move_segment& each : _segments)
        {
            if (each.destination.target == lost)
            {
                VELK_ASSERT(!each.is_locked_now(mover));
                each.end(simulation, mover);
            }
            else
            {
                kept.push_back(std::move(each));
            }
        }
        _segments = std::move(kept);
    }

    void unit_move_segments::remove_non_locked(simulation& simulation, unit& mover)
    {
        std::optional<unit_move_segment> locked;
        if (is_first_segment_locked_now(mover))
        {
            locked = std::move(_segments.back());
            _segments.pop_back();
        }
        // First plan segment first, as a queue is emptied.
        while (!_segments.empty())
        {
            pop_front(simulation, mover);
        }
        if (locked.has_value())
        {
            _segments.push_back(std::move(*locked));
        }
    }

    unit_move::~unit_move()
    {
        if (this_unit.get() == nullptr)
        {
            return;
        }
        const unit& owner = *this_unit.get();
        if (!_segments.empty() &&
            !(_segments.size() == 1 && _segments.first_segment().type == unit_move_segment_type::hyperspace_to_target))
        {
            std::string texts;
            for (auto it = _segments.get_array().rbegin(); it != _segments.get_array().rend(); ++it)
            {
                texts += texts.empty() ? it->to_string() : ", " + it->to_string();
            }
            VELK_ALERT("Invalid unit_move segments on destruction. unit={} , segments={}", owner.to_string(), texts);
        }
        VELK_ASSERT(!_collision_avoidance_state.has_value());
        VELK_ASSERT(_event_physics_segments.empty());
        VELK_ASSERT(_flight_pattern_segments.empty());
    }

    unit& unit_move::get_unit() const
    {
        return *this_unit.get();
    }

    unit_move_segment_id unit_move::take_next_segment_id()
    {
        VELK_ASSERT(next_segment_id.has_value());
        const unit_move_segment_id taken = next_segment_id;
        const u32 next = taken.raw_value() + 1;
        // The counter skips the invalid value and wraps to 0.
        next_segment_id = unit_move_segment_id(next == unit_move_segment_id::invalid_value ? 0u : next);
        return taken;
    }

    galaxy_transform unit_move::get_start_basis() const
    {
        return get_unit().get_transform();
    }

    unit_move_segment unit_move::make_started_segment(const simulation& simulation, unit_move_segment_type type)
    {
        unit_move_segment segment;
        segment.id = take_next_segment_id();
        segment.type = type;
        segment.create_tick = simulation.get_current_tick();
        segment.start_basis = get_start_basis();
        return segment;
    }

    bool unit_move::start_order_move(simulation& simulation,
                                     const std::optional<unit_physics_move_limits_scalars>& move_limits_scalars,
                                     const velk::destination& destination,
                                     const unit_move_relative_destination& relative_destination,
                                     const std::optional<float3>& formation_direction, f32 range,
                                     bool accept_closer_range, bool stop_at_destination, bool allow_hyperspace,
                                     bool check_is_gravity_well_existence_known, bool do_threat_avoidance_pathing,
                                     bool follow_target, unit_move_formation_id synchronized_formation_id)
    {
        unit& mover = get_unit();
        VELK_ASSERT(mover.get_definition()->physics != nullptr && mover.get_definition()->physics->can_move_linear);
        VELK_ASSERT(_segments.empty_or_contains_only_locked_segment_now(mover));
        galaxy_transform start_basis = get_start_basis();
        if (synchronized_formation_id.has_value())
        {
            const formation* joined = mover.get_formation_member().get_formation();
            if (joined != nullptr && joined->get_id().raw_value() == synchronized_formation_id.raw_value() &&
                joined->get_leader() != nullptr &&
                joined->get_leader()->get_current_gravity_well() == mover.get_current_gravity_well())
            {
                start_basis = joined->get_leader()->get_transform();
            }
        }
        const unit_move_segment segment = make_go_to_target_segment(
            simulation, unit_move_segment_context::normal, take_next_segment_id(), start_basis, move_limits_scalars,
            destination, relative_destination, formation_direction, range, accept_closer_range, stop_at_destination,
            allow_hyperspace, check_is_gravity_well_existence_known, do_threat_avoidance_pathing, follow_target,
            synchronized_formation_id);
        if (!plan_move_to_destination(simulation, segment))
        {
            return false;
        }
        return update({simulation, 0.f});
    }

    namespace unit_move_detail
    {
        bool can_unit_ever_hyperspace(const unit& mover)
        {
            return mover.get_definition()->hyperspace != nullptr;
        }
    } // namespace unit_move_detail

    bool unit_move::start_move_force_hyperspace(simulation& simulation, unit* gravity_well)
    {
        unit& mover = get_unit();
        VELK_ASSERT(gravity_well != nullptr && gravity_well->is_gravity_well());
        VELK_ASSERT(_segments.empty());
        if (!unit_move_detail::can_unit_ever_hyperspace(mover))
        {
            VELK_ALERT("start_move_force_hyperspace requires unit with hyperspace : {}", mover.to_string());
            return false;
        }
        unit_move_segment segment = make_hyperspace_to_target_segment(
            simulation, unit_move_segment_context::normal, take_next_segment_id(), get_start_basis(), nullptr,
            velk::destination{gravity_well, std::nullopt}, true, true);
        _segments.push_front(mover, std::move(segment));
        _segments.first_segment().begin(simulation, mover);
        return true;
    }

    bool unit_move::start_move_force_hyperspace_to(simulation& simulation, const velk::destination& destination,
                                                   bool change_gravity_well)
    {
        unit& mover = get_unit();
        VELK_ASSERT(destination.has_value());
        VELK_ASSERT(_segments.empty());
        if (!unit_move_detail::can_unit_ever_hyperspace(mover))
        {
            VELK_ALERT("start_move_force_hyperspace requires unit with hyperspace : {}", mover.to_string());
            return false;
        }
        unit_move_segment segment =
            make_hyperspace_to_target_segment(simulation, unit_move_segment_context::normal, take_next_segment_id(),
                                              get_start_basis(), nullptr, destination, false, change_gravity_well);
        _segments.push_front(mover, std::move(segment));
        _segments.first_segment().begin(simulation, mover);
        return true;
    }

    bool unit_move::start_rotate(simulation& simulation,
                                 const std::optional<unit_physics_move_limits_scalars>& move_limits_scalars,
                                 const float3& forward, const float3& up, bool do_banking)
    {
        unit& mover = get_unit();
        VELK_ASSERT(mover.get_definition()->physics != nullptr && mover.get_definition()->physics->can_move_angular);
        VELK_ASSERT(_segments.empty_or_contains_only_locked_segment_now(mover));
        unit_move_segment segment = make_started_segment(simulation, unit_move_segment_type::face_direction);
        segment.move_limits_scalars = move_limits_scalars;
        segment.forward = forward;
        segment.up = up;
        segment.do_banking = do_banking;
        segment.stop_at_destination = true;
        _segments.insert_last(simulation, mover, std::move(segment));
        return update({simulation, 0.f});
    }

    bool unit_move::start_orbit(simulation& simulation,
                                const std::optional<unit_physics_move_limits_scalars>& move_limits_scalars,
                                const velk::destination& destination, f32 range, f32 orbit_roll_angle,
                                const unit_move_alignment_state& alignment)
    {
        unit& mover = get_unit();
        VELK_ASSERT(mover.get_definition()->physics != nullptr && mover.get_definition()->physics->can_move_linear);
        VELK_ASSERT(_segments.empty_or_contains_only_locked_segment_now(mover));
        unit_move_segment segment = make_started_segment(simulation, unit_move_segment_type::orbit_target);
        segment.move_limits_scalars = move_limits_scalars;
        segment.destination = destination;
        segment.range = range;
        segment.orbit_roll_angle = orbit_roll_angle;
        segment.alignment = alignment;
        _segments.insert_last(simulation, mover, std::move(segment));
        return update({simulation, 0.f});
    }

    bool unit_move::start_stabilize_linear_velocity(simulation& simulation)
    {
        unit& mover = get_unit();
        VELK_ASSERT(mover.get_definition()->physics != nullptr && mover.get_definition()->physics->can_move_linear);
        VELK_ASSERT(_segments.empty_or_contains_only_locked_segment_now(mover));
        unit_move_segment segment = make_started_segment(simulation, unit_move_segment_type::stabilize_linear_velocity);
        _segments.insert_last(simulation, mover, std::move(segment));
        return update({simulation, 0.f});
    }

    void unit_move::add_event_physics_segment(simulation& simulation, unit_move_segment segment)
    {
        unit& mover = get_unit();
        if (!mover.has_physics_data())
        {
            VELK_ALERT("cannot add event_physics '{}' to unit with no physics_data ('{}')", to_string(segment.type),
                       mover.to_string());
            return;
        }
        if (_segments.is_first_segment_locked_now(mover))
        {
            return;
        }
        if (!_event_physics_segments.empty() &&
            get_event_physics_priority(segment.type) <
                get_event_physics_priority(_event_physics_segments.first_segment().type))
        {
            return;
        }
        segment.context = unit_move_segment_context::event_physics;
        if (!segment.id.has_value())
        {
            segment.id = take_next_segment_id();
        }
        _event_physics_segments.push_front(mover, std::move(segment));
        _event_physics_segments.first_segment().begin(simulation, mover);
        update({simulation, 0.f});
    }

    void unit_move::start_collision_avoidance(simulation& simulation, const capsule& moving_unit_destination_capsule,
                                              const sphere& blocking_unit_sphere, const velk::destination& destination)
    {
        unit& mover = get_unit();
        VELK_ASSERT(destination.has_value());
        VELK_ASSERT(!_segments.is_first_segment_locked_now(mover));
        VELK_ASSERT(!destination.target->is_fully_unbuilt());
        VELK_ASSERT(destination.get_gravity_well() == mover.get_current_gravity_well());
        if (_collision_avoidance_state.has_value() &&
            _collision_avoidance_state->segment.destination.target == destination.target)
        {
            _collision_avoidance_state->segment.destination = destination;
            update({simulation, 0.f});
            return;
        }
        end_collision_avoidance(simulation);
        unit_move_segment segment = make_go_to_target_segment(
            simulation, unit_move_segment_context::collision_avoidance, take_next_segment_id(), get_start_basis(),
            std::nullopt, destination, {}, std::nullopt, 0.f, false, true, false, false, false, false, {});
        _collision_avoidance_state = unit_move_collision_avoidance_state{
            std::move(segment), moving_unit_destination_capsule, blocking_unit_sphere};
        _collision_avoidance_state->segment.begin(simulation, mover);
        update({simulation, 0.f});
    }

    void unit_move::end_collision_avoidance(simulation& simulation)
    {
        if (!_collision_avoidance_state.has_value())
        {
            return;
        }
        unit_move_segment ended = std::move(_collision_avoidance_state->segment);
        _collision_avoidance_state.reset();
        ended.end(simulation, get_unit());
    }

    void unit_move::clear_segments(simulation& simulation)
    {
        unit& mover = get_unit();
        _segments.remove_non_locked(simulation, mover);
        _flight_pattern_segments.remove_non_locked(simulation, mover);
        end_collision_avoidance(simulation);
        pause_non_collision_avoidance_segments = false;
        pause_non_collision_avoidance_segments_position = {};
    }

    void unit_move::clear_event_physics_segments(simulation& simulation)
    {
        _event_physics_segments.remove_non_locked(simulation, get_unit());
        VELK_ASSERT(_event_physics_segments.empty());
    }

    void unit_move::stop(simulation& simulation)
    {
        unit& mover = get_unit();
        _segments.remove_non_locked(simulation, mover);
        if (!_segments.empty())
        {
            _segments.pop_front(simulation, mover);
        }
        VELK_ASSERT(_segments.empty());
        clear_segments(simulation);
        if (mover.has_physics_data())
        {
            mover.get_physics_data().rigid_body = {};
        }
    }

    void unit_move::start_move(simulation& simulation)
    {
        clear_segments(simulation);
    }

    void unit_move::clear_for_release(simulation& simulation)
    {
        unit& mover = get_unit();
        for (unit_move_segments* list : {&_segments, &_event_physics_segments, &_flight_pattern_segments})
        {
            while (!list->empty())
            {
                list->pop_front(simulation, mover);
            }
        }
        end_collision_avoidance(simulation);
        pause_non_collision_avoidance_segments = false;
        pause_non_collision_avoidance_segments_position = {};
        _change_gravity_well_and_phase_lane_request.reset();
        _has_pending_commit = false;
    }

    void unit_move::forget_loaded_segments()
    {
        _segments.get_array().clear();
        _event_physics_segments.get_array().clear();
        _flight_pattern_segments.get_array().clear();
        _collision_avoidance_state.reset();
        _change_gravity_well_and_phase_lane_request.reset();
    }

    void unit_move::handle_unit_lost(simulation& simulation, const unit& lost)
    {
        unit& mover = get_unit();
        _segments.remove_segments_to(simulation, mover, &lost);
        _event_physics_segments.remove_segments_to(simulation, mover, &lost);
        _flight_pattern_segments.remove_segments_to(simulation, mover, &lost);
        if (_collision_avoidance_state.has_value() && _collision_avoidance_state->segment.destination.target == &lost)
        {
            end_collision_avoidance(simulation);
        }
    }

    std::vector<const unit_move_segment*> unit_move::get_all_segments() const
    {
        std::vector<const unit_move_segment*> all;
        const auto append = [&all](const unit_move_segments& list) {
            for (auto it = list.get_array().rbegin(); it != list.get_array().rend(); ++it)
            {
                all.push_back(&*it);
            }
        };
        append(_event_physics_segments);
        append(_flight_pattern_segments);
        if (_collision_avoidance_state.has_value())
        {
            all.push_back(&_collision_avoidance_state->segment);
        }
        append(_segments);
        return all;
    }

    bool unit_move::is_at_paused_position(const unit_move_segment& segment) const
    {
        if (!pause_non_collision_avoidance_segments ||
            pause_non_collision_avoidance_segments_position.gravity_well == nullptr ||
            !segment.calculated_destination.has_value())
        {
            return false;
        }
        const gravity_well_position& paused = pause_non_collision_avoidance_segments_position;
        const double3 position = galaxy_offset::apply(paused.offset, paused.gravity_well->get_position(),
                                                      paused.gravity_well->get_transform().basis);
        const double3 calculated = segment.calculated_destination.get_position();
        const double3 delta = position - calculated;
        const f64 distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
        return distance <= static_cast<f64>(get_unit().get_definition()->spatial.radius);
    }

    bool unit_move::is_idle() const
    {
        return _segments.empty() && _event_physics_segments.empty() && _flight_pattern_segments.empty() &&
               !_collision_avoidance_state.has_value();
    }

    void unit_move::update_move_segments(simulation& simulation, f32 elapsed)
    {
        if (is_idle())
        {
            return;
        }
        update({simulation, elapsed});
        _has_pending_commit = true;
    }

    bool unit_move::update(const unit_move_update_params& params)
    {
        if (!_event_physics_segments.empty())
        {
            update_segment_list(params, _event_physics_segments);
            return true;
        }
        if (!_flight_pattern_segments.empty())
        {
            update_segment_list(params, _flight_pattern_segments);
            return true;
        }
        if (_collision_avoidance_state.has_value())
        {
            const unit_move_segment_update_result result =
                update_segment(params, _collision_avoidance_state->segment, true);
            VELK_ASSERT(!_change_gravity_well_and_phase_lane_request.has_value());
            if (result == unit_move_segment_update_result::abort || result == unit_move_segment_update_result::replan ||
                result == unit_move_segment_update_result::finished)
            {
                end_collision_avoidance(params.simulation);
            }
            return true;
        }
        if (_segments.empty())
        {
            return true;
        }
        start_flight_pattern_segments(params.simulation);
        return update_segments(params);
    }

    void unit_move::update_segment_list(const unit_move_update_params& params, unit_move_segments& list)
    {
        VELK_ASSERT(!list.empty());
        while (!list.empty())
        {
            const unit_move_segment_update_result result = update_segment(params, list.first_segment(), false);
            VELK_ASSERT(!_change_gravity_well_and_phase_lane_request.has_value());
            if (result == unit_move_segment_update_result::running)
            {
                return;
            }
            list.pop_front(params.simulation, get_unit());
        }
    }

    bool unit_move::update_segments(const unit_move_update_params& params)
    {
        unit& mover = get_unit();
        VELK_ASSERT(!_segments.empty());
        while (!_segments.empty())
        {
            unit_move_segment& first = _segments.first_segment();
            switch (update_segment(params, first, false))
            {
            case unit_move_segment_update_result::abort:
                clear_segments(params.simulation);
                return true;
            case unit_move_segment_update_result::running:
                return true;
            case unit_move_segment_update_result::finished:
                if (first.type == unit_move_segment_type::go_to_target && first.follow_target &&
                    first.is_destination_followable(mover) && !first.destination.target->get_health().is_dead())
                {
                    first.renew_id(params.simulation, mover, take_next_segment_id());
                    return true;
                }
                _segments.pop_front(params.simulation, mover);
                if (_change_gravity_well_and_phase_lane_request.has_value() || _segments.empty())
                {
                    return true;
                }
                break;
            case unit_move_segment_update_result::replan:
                return replan(params);
            }
        }
        return true;
    }

    bool unit_move::replan(const unit_move_update_params& params)
    {
        unit& mover = get_unit();
        VELK_ASSERT(!_change_gravity_well_and_phase_lane_request.has_value());
        if (!_segments.first_segment().can_replan(params.simulation, mover))
        {
            clear_segments(params.simulation);
            return false;
        }
        // The final destination: the go-to furthest down the plan.
        const std::vector<unit_move_segment>& array = _segments.get_array();
        const auto final_go_to = std::find_if(array.begin(), array.end(), [](const unit_move_segment& each) {
            return each.type == unit_move_segment_type::go_to_target;
        });
        if (final_go_to == array.end())
        {
            clear_segments(params.simulation);
            return false;
        }
        unit_move_segment copy = *final_go_to;
        _segments.remove_non_locked(params.simulation, mover);
        copy.create_tick = params.simulation.get_current_tick();
        copy.id = take_next_segment_id();
        copy.calculated_destination = {};
        if (!plan_move_to_destination(params.simulation, copy))
        {
            clear_segments(params.simulation);
            return false;
        }
        VELK_ASSERT(!_segments.empty());
        return true;
    }

    void unit_move::commit_gravity_well_and_phase_lane_change(simulation& simulation)
    {
        if (!_change_gravity_well_and_phase_lane_request.has_value())
        {
            return;
        }
        unit& mover = get_unit();
        const unit_gravity_wells_and_phase_lane request = *_change_gravity_well_and_phase_lane_request;
        if (request.wormhole_phase_lane != nullptr)
        {
            VELK_ASSERT(request.current_gravity_well != nullptr);
            if (request.current_gravity_well != nullptr && request.current_gravity_well->is_gravity_well())
            {
                const unit* wormhole_fixture = nullptr;
                for (const unit* fixture : request.current_gravity_well->get_gravity_well_data()->get_fixtures())
                {
                    if (fixture->get_gravity_well_fixture_data() != nullptr &&
                        fixture->get_definition()->gravity_well_fixture != nullptr &&
                        fixture->get_definition()->gravity_well_fixture->is_wormhole)
                    {
                        wormhole_fixture = fixture;
                        break;
                    }
                }
                VELK_ASSERT(wormhole_fixture != nullptr);
                galaxy_transform transform = mover.get_transform();
                transform.position = wormhole_fixture != nullptr ? wormhole_fixture->get_position()
                                                                 : request.current_gravity_well->get_position();
                mover.set_transform(transform);
            }
        }
        change_unit_gravity_wells_and_phase_lane(simulation, mover, request, false);
        const std::string_view trigger = request.current_phase_lane != nullptr
                                             ? "on_current_spawner_hyperspace_started"
                                             : "on_current_spawner_hyperspace_stopped";
        run_unit_buff_trigger(simulation, mover, trigger, true);
        _change_gravity_well_and_phase_lane_request.reset();
    }

    void unit_move::mark_formation_children_for_synchronization()
    {
        const formation* joined = get_unit().get_formation_member().get_formation();
        if (joined != nullptr && joined->get_leader() == &get_unit())
        {
            synchronize_formation_children_to_leader = true;
        }
    }

    void unit_move::synchronize_with_formation_leader(simulation& simulation)
    {
        unit& mover = get_unit();
        const formation* joined = mover.get_formation_member().get_formation();
        if (joined == nullptr || joined->get_leader() == &mover || _segments.empty())
        {
            return;
        }
        unit_move_segment& first = _segments.first_segment();
        if (first.is_locked_now(mover) ||
            (first.owns_physics_goal(mover) &&
             first.exit_gravity_well_status == unit_move_segment_exit_gravity_well_status::hyperspace_charge))
        {
            return;
        }
        first.renew_id(simulation, mover, take_next_segment_id());
    }

    void unit_move::sync_with_formation_leader(simulation& simulation)
    {
        if (synchronize_formation_children_to_leader)
        {
            const formation* joined = get_unit().get_formation_member().get_formation();
            if (joined != nullptr && joined->get_leader() == &get_unit())
            {
                for (unit* member : joined->get_units())
                {
                    member->get_move().synchronize_with_formation_leader(simulation);
                }
            }
        }
        synchronize_formation_children_to_leader = false;
    }

    void unit_move::handle_phase_lanes_changed(simulation& simulation)
    {
        unit& mover = get_unit();
        const std::vector<unit_move_segment>& array = _segments.get_array();
        const auto last_flight = std::find_if(array.begin(), array.end(), [](const unit_move_segment& each) {
            return each.type == unit_move_segment_type::hyperspace_to_target;
        });
        if (last_flight == array.end() || last_flight->source_gravity_well == nullptr ||
            has_usable_phase_lane(simulation, mover, last_flight->source_gravity_well, last_flight->destination.target))
        {
            return;
        }
        const auto final_go_to = std::find_if(array.begin(), array.end(), [](const unit_move_segment& each) {
            return each.type == unit_move_segment_type::go_to_target;
        });
        if (final_go_to == array.end())
        {
            return;
        }
        unit_move_segment copy = *final_go_to;
        _segments.remove_non_locked(simulation, mover);
        copy.create_tick = simulation.get_current_tick();
        copy.id = take_next_segment_id();
        if (!plan_move_to_destination(simulation, copy))
        {
            clear_segments(simulation);
        }
    }
} // namespace velk
