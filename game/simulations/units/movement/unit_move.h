#pragma once

#include "engine/math/angle.h"
#include "engine/math/capsule.h"
#include "engine/math/sphere.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/core/gravity_well_position.h"
#include "game/simulations/path_finding/global_path_finder.h"
#include "game/simulations/queries/simulation_query_status_type.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/movement/unit_move_can_move_query.h"
#include "game/simulations/units/movement/unit_move_segment.h"
#include "game/simulations/units/this_unit_ptr.h"
#include "game/simulations/units/unit_gravity_wells_and_phase_lane.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    class flight_pattern_definition;
    class global_path_finder;
    class random_stream;
    struct global_path_finder_result;
    struct modifier_values;
    struct flight_pattern_condition_definition;
    struct unit_hyperspace_definition;

    // What one segment step asks of its list.
    enum class unit_move_segment_update_result : u32
    {
        abort = 0,
        replan = 1,
        finished = 2,
        running = 3,
    };

    struct unit_move_update_params
    {
        velk::simulation& simulation;
        // Seconds of this update; none for the update a start runs at once.
        f32 elapsed = 0.f;

        // Place changes are staged only by updates that move time on.
        bool can_change_simulation() const { return elapsed > 0.f; }
    };

    // A list of segments kept in reverse order: the last element is the
    // first segment of the plan, the one being stepped.
    class unit_move_segments
    {
      public:
        bool empty() const { return _segments.empty(); }
        u64 size() const { return _segments.size(); }
        unit_move_segment& first_segment() { return _segments.back(); }
        const unit_move_segment& first_segment() const { return _segments.back(); }

        bool is_first_segment_locked_now(const unit& mover) const;
        // Empty, or a single hyperspace flight that owns the physics goal.
        bool empty_or_contains_only_locked_segment_now(const unit& mover) const;

        // The segment becomes the first one of the plan.
        void push_front(const unit& mover, unit_move_segment segment);
        // The segment goes after every other one and is begun.
        void insert_last(simulation& simulation, unit& mover, unit_move_segment segment);
        // Ends and removes the first segment.
        void pop_front(simulation& simulation, unit& mover);
        // Ends and removes every segment whose destination targets the lost
        // unit.
        void remove_segments_to(simulation& simulation, unit& mover, const unit* lost);
        // Ends and removes every segment except a locked first one.
        void remove_non_locked(simulation& simulation, unit& mover);
        // The array from the last plan segment to the first.
        std::vector<unit_move_segment>& get_array() { return _segments; }
        const std::vector<unit_move_segment>& get_array() const { return _segments; }

      private:
        std::vector<unit_move_segment> _segments;
    };

    // A detour around a blocking unit, stepped in place of the plan.
    struct unit_move_collision_avoidance_state
    {
        unit_move_segment segment;
        capsule moving_unit_destination_capsule;
        sphere blocking_unit_sphere;
    };

    // The movement of a unit: the queue of move segments that tells the
    // unit's physics goal what to do. Event physics (pushes, pulls, brakes)
    // comes before flight-pattern figures, which come before a detour, which
    // comes before the plan; a lower list waits untouched. Steps change only
    // their own unit's move and physics data and stage at most one change of
    // gravity well and phase lane, which the serial commit applies.
    class unit_move
    {
      public:
        unit_move() = default;
        // Only a single hyperspace flight may be left in the plan (alerted
        // otherwise); the other lists must be empty.
        ~unit_move();
        unit_move(const unit_move&) = delete;
        unit_move& operator=(const unit_move&) = delete;

        // Starts. Each new segment takes the next id, the current tick and
        // the unit's transform as its start basis.
        bool start_order_move(simulation& simulation,
                              const std::optional<unit_physics_move_limits_scalars>& move_limits_scalars,
                              const velk::destination& destination,
                              const unit_move_relative_destination& relative_destination,
                              const std::optional<float3>& formation_direction, f32 range, bool accept_closer_range,
                              bool stop_at_destination, bool allow_hyperspace,
                              bool check_is_gravity_well_existence_known, bool do_threat_avoidance_pathing,
                              bool follow_target, unit_move_formation_id synchronized_formation_id);
        bool start_move_force_hyperspace(simulation& simulation, unit* gravity_well);
        bool start_move_force_hyperspace_to(simulation& simulation, const velk::destination& destination,
                                            bool change_gravity_well);
        bool start_rotate(simulation& simulation,
                          const std::optional<unit_physics_move_limits_scalars>& move_limits_scalars,
                          const float3& forward, const float3& up, bool do_banking);
        bool start_orbit(simulation& simulation,
                         const std::optional<unit_physics_move_limits_scalars>& move_limits_scalars,
                         const velk::destination& destination, f32 range, f32 orbit_roll_angle,
                         const unit_move_alignment_state& alignment);
        bool start_stabilize_linear_velocity(simulation& simulation);
        // Pushes, pulls and brakes; ignored behind a locked flight or below
        // the current event's priority.
        void add_event_physics_segment(simulation& simulation, unit_move_segment segment);
        void start_collision_avoidance(simulation& simulation, const capsule& moving_unit_destination_capsule,
                                       const sphere& blocking_unit_sphere, const velk::destination& destination);
        void end_collision_avoidance(simulation& simulation);

        // Clearing: every normal and flight-pattern segment but a locked one,
        // the detour and the pause.
        void clear_segments(simulation& simulation);
        void clear_event_physics_segments(simulation& simulation);
        // Everything, the locked flight too, and the unit at rest.
        void stop(simulation& simulation);
        // A new move from where the unit is: the plan and the detour end and
        // the body keeps its velocity, so a unit with no order drifts on.
        void start_move(simulation& simulation);
        // The unit stops existing: every list is emptied, whatever it holds.
        void clear_for_release(simulation& simulation);
        // After a refused read: drops every list without ending anything.
        void forget_loaded_segments();
        // Another unit stops existing: every segment toward it goes, and a
        // detour toward it ends.
        void handle_unit_lost(simulation& simulation, const unit& lost);

        // Event physics first to last, flight patterns, the detour, the plan.
        std::vector<const unit_move_segment*> get_all_segments() const;
        bool is_at_paused_position(const unit_move_segment& segment) const;
        bool is_idle() const;

        // The per-tick step; false only when a re-plan failed and the move
        // was cleared.
        bool update(const unit_move_update_params& params);
        // The move phase's call: an update over the elapsed seconds, marking
        // the move for its commit.
        void update_move_segments(simulation& simulation, f32 elapsed);
        // Applies the staged change of place (serial, after the phase).
        void commit_gravity_well_and_phase_lane_change(simulation& simulation);
        bool has_pending_commit() const { return _has_pending_commit; }
        void set_has_pending_commit(bool has_pending_commit) { _has_pending_commit = has_pending_commit; }
        bool has_change_request() const { return _change_gravity_well_and_phase_lane_request.has_value(); }

        void mark_formation_children_for_synchronization();
        void synchronize_with_formation_leader(simulation& simulation);
        // Formation members follow their leader's new goal.
        void sync_with_formation_leader(simulation& simulation);
        void handle_phase_lanes_changed(simulation& simulation);

        // Planning: the go-to segment and the hops before it.
        bool plan_move_to_destination(simulation& simulation, const unit_move_segment& go_to_target_segment);

        // Flight-pattern figures near the destination, tried at the start of
        // each update of the plan: the figure's movements join the
        // flight-pattern list in order. Draws only from a stream seeded by
        // the unit, so it may run in the parallel move phase.
        void start_flight_pattern_segments(simulation& simulation);
        // The first "mirror" condition when there is one, else (or when it
        // gives none) one condition drawn from the whole list.
        const flight_pattern_definition* choose_flight_pattern(simulation& simulation, random_stream& stream,
                                                               const velk::destination& destination);
        // A pattern of the condition when its type's last figure is old
        // enough and the condition holds; its type's tick is then renewed.
        const flight_pattern_definition* try_flight_pattern_condition(
            simulation& simulation, random_stream& stream, const velk::destination& destination,
            const flight_pattern_condition_definition& condition);

        // The status of a path from the unit to the destination (no path
        // list, known lanes only with threat-avoidance pathing, unit limits
        // respected).
        global_path_finder_status find_path_status(simulation& simulation, const velk::destination& destination,
                                                   bool do_threat_avoidance_pathing) const;
        // Why a special operation unit may not go there: too far from its
        // owner planet, or out of its well; none otherwise.
        std::optional<simulation_query_status_type> get_special_operation_move_status(
            simulation& simulation, const velk::destination& destination) const;
        unit_move_can_move_query make_can_move_query(simulation& simulation, const velk::destination& destination,
                                                     bool do_threat_avoidance_pathing) const;

        // The next segment id, for the segments a plan adds.
        unit_move_segment_id take_planned_segment_id() { return take_next_segment_id(); }

        const unit_move_segments& get_segments() const { return _segments; }
        const unit_move_segments& get_event_physics_segments() const { return _event_physics_segments; }
        const unit_move_segments& get_flight_pattern_segments() const { return _flight_pattern_segments; }
        const std::optional<unit_move_collision_avoidance_state>& get_collision_avoidance_state() const
        {
            return _collision_avoidance_state;
        }
        const std::optional<unit_gravity_wells_and_phase_lane>& get_change_request() const
        {
            return _change_gravity_well_and_phase_lane_request;
        }

        this_unit_ptr this_unit;
        bool is_jump_with_formation_enabled = false;
        unit_move_segment_id next_segment_id = unit_move_segment_id(0);
        bool pause_non_collision_avoidance_segments = false;
        // Empty (no gravity well) while no pause is active.
        gravity_well_position pause_non_collision_avoidance_segments_position;
        bool synchronize_formation_children_to_leader = false;
        f32 angle_dist_to_charge = 0.f;
        std::array<simulation_tick, 2> last_flight_pattern_condition_type_ticks{};

        friend void serialize(serializer& s, unit_move& move);
        friend u32 make_checksum(const unit_move& move);

      private:
        unit& get_unit() const;
        unit_move_segment_id take_next_segment_id();
        galaxy_transform get_start_basis() const;
        // A new segment of the type: the next id, the current tick and the
        // unit's transform as its start basis.
        unit_move_segment make_started_segment(const simulation& simulation, unit_move_segment_type type);
        // Steps a whole event-physics or flight-pattern list.
        void update_segment_list(const unit_move_update_params& params, unit_move_segments& list);
        bool update_segments(const unit_move_update_params& params);
        bool replan(const unit_move_update_params& params);
        void end_and_clear_list(simulation& simulation, unit_move_segments& list, bool keep_locked);

        // The segment steps.
        unit_move_segment_update_result update_segment(const unit_move_update_params& params,
                                                       unit_move_segment& segment, bool is_detour);
        unit_move_segment_update_result update_go_to_target(const unit_move_update_params& params,
                                                            unit_move_segment& segment, bool is_detour);
        unit_move_segment_update_result update_exit_gravity_well(const unit_move_update_params& params,
                                                                 unit_move_segment& segment);
        unit_move_segment_update_result update_enter_wormhole(const unit_move_update_params& params,
                                                              unit_move_segment& segment);
        unit_move_segment_update_result update_hyperspace_to_target(const unit_move_update_params& params,
                                                                    unit_move_segment& segment);
        unit_move_segment_update_result update_wormhole_travel_to_target(const unit_move_update_params& params,
                                                                         unit_move_segment& segment);
        unit_move_segment_update_result update_do_flight_pattern(const unit_move_update_params& params,
                                                                 unit_move_segment& segment);
        unit_move_segment_update_result update_orbit_target(const unit_move_update_params& params,
                                                            unit_move_segment& segment);
        unit_move_segment_update_result update_attract_or_repel(const unit_move_update_params& params,
                                                                unit_move_segment& segment);
        void start_go_to_goal(simulation& simulation, const unit_move_segment& segment, bool stop_at_destination);

        unit_move_segments _segments;
        std::optional<unit_move_collision_avoidance_state> _collision_avoidance_state;
        unit_move_segments _event_physics_segments;
        unit_move_segments _flight_pattern_segments;
        std::optional<unit_gravity_wells_and_phase_lane> _change_gravity_well_and_phase_lane_request;
        bool _has_pending_commit = false;
    };

    // "is_jump_with_formation_enabled", "next_segment_id", "segments",
    // "collision_avoidance_state", "pause_non_collision_avoidance_segments",
    // "pause_non_collision_avoidance_segments_position",
    // "event_physics_segments", "flight_pattern_segments",
    // "synchronize_formation_children_to_leader", "angle_dist_to_charge",
    // "last_flight_pattern_condition_type_ticks". Between ticks only.
    void serialize(serializer& s, unit_move& move);
    u32 make_checksum(const unit_move& move);

    // The ticks of a hyperspace charge: the definition's charge time with a
    // draw of its variance from a stream seeded by the unit, the modifier's
    // additive part, then its scalar factor, never below 0; rounded up.
    u32 get_hyperspace_charge_ticks(const unit& mover, const unit_hyperspace_definition& hyperspace,
                                    const modifier_values& charge_time_modifier);

    // The first lane of the source well toward the destination that is not
    // marked for deletion and not blocked for the unit's owner; none else.
    unit* get_usable_phase_lane(simulation& simulation, const unit& mover, const unit* source_gravity_well,
                                const unit* destination_gravity_well);
    bool has_usable_phase_lane(simulation& simulation, const unit& mover, const unit* source_gravity_well,
                               const unit* destination_gravity_well);
} // namespace velk
