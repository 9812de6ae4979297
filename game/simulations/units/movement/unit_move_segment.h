#pragma once

#include "engine/math/float3.h"
#include "game/simulations/core/destination.h"
#include "game/simulations/core/galaxy_transform.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/gravity_wells/gravity_well_jump_node.h"
#include "game/simulations/units/movement/unit_move_alignment.h"
#include "game/simulations/units/movement/unit_move_segment_id.h"
#include "game/simulations/units/physics/unit_physics_move_limits_scalars.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    struct unit_move_formation_id_tag;
    class unit_move;

    // A target that is a unit but not a gravity well is linked to the mover
    // while a segment heads for it; gravity wells are never linked.
    bool does_destination_require_unit_link(const destination& target);
    // The target itself when it is a gravity well, else its current gravity
    // well, else the well it travels to; none without a target.
    unit* get_destination_gravity_well_of(const destination& target);

    // What one step of a unit's move does; stored as a number.
    enum class unit_move_segment_type : u32
    {
        none = 0,
        go_to_target = 1,
        exit_gravity_well = 2,
        enter_wormhole = 3,
        hyperspace_to_target = 4,
        wormhole_travel_to_target = 5,
        do_flight_pattern = 6,
        face_direction = 7,
        brake_to_stop = 8,
        orbit_target = 9,
        stabilize_linear_velocity = 10,
        attract_to_position = 11,
        repel_from_position = 12,
        count = 13,
    };
    std::string_view to_string(unit_move_segment_type type);

    // Which of the move's lists holds the segment.
    enum class unit_move_segment_context : u32
    {
        normal = 0,
        event_physics = 1,
        flight_pattern = 2,
        collision_avoidance = 3,
        count = 4,
    };
    std::string_view to_string(unit_move_segment_context context);

    // Where an exit_gravity_well segment is in leaving its well.
    enum class unit_move_segment_exit_gravity_well_status : u32
    {
        none = 0,
        go_to_jump_position = 1,
        rotate_to_charge = 2,
        wait_for_formation_ready_to_jump = 3,
        hyperspace_charge = 4,
        count = 5,
    };
    std::string_view to_string(unit_move_segment_exit_gravity_well_status status);

    // Where around its target a unit stops.
    enum class unit_move_relative_destination_type : u32
    {
        toward_mover = 0,
        offset_only = 1,
        front_of_target = 2,
        behind_target = 3,
        above_target = 4,
        below_target = 5,
        left_of_target = 6,
        right_of_target = 7,
        count = 8,
    };

    struct unit_move_relative_destination
    {
        unit_move_relative_destination_type type = unit_move_relative_destination_type::toward_mover;
        float3 target_offset;
    };

    // One movement of a flight-pattern figure, as a segment keeps it.
    struct unit_move_segment_flight_pattern
    {
        float3 forward;
        float3 up;
        float3 linear_direction;
        bool stop_at_goal = true;
        std::optional<unit_physics_move_limits_scalars> move_limits_scalars;
    };

    using unit_move_formation_id = named_integral<u32, unit_move_formation_id_tag>;

    // One step of a unit's move: what it does, toward what, with which
    // options. It owns the unit's physics goal while the goal carries its id.
    struct unit_move_segment
    {
        unit_move_segment_id id;
        unit_move_segment_type type = unit_move_segment_type::none;
        unit_move_segment_context context = unit_move_segment_context::normal;
        simulation_tick create_tick;
        galaxy_transform start_basis;
        unit* source_gravity_well = nullptr;
        std::optional<unit_physics_move_limits_scalars> move_limits_scalars;
        velk::destination destination;
        unit_move_relative_destination relative_destination;
        bool is_calculate_destination_enabled = true;
        bool is_change_gravity_well_to_destination_enabled = true;
        std::optional<float3> formation_direction;
        f32 range = 0.f;
        bool accept_closer_range = false;
        bool stop_at_destination = false;
        bool allow_hyperspace = false;
        bool check_is_gravity_well_existence_known = false;
        bool do_threat_avoidance_pathing = false;
        bool follow_target = false;
        unit_move_formation_id synchronized_formation_id;
        simulation_tick finished_tick;
        unit_move_segment_flight_pattern flight_pattern;
        float3 forward;
        float3 up;
        bool do_banking = false;
        std::optional<gravity_well_jump_node> jump_node;
        unit_move_segment_exit_gravity_well_status exit_gravity_well_status =
            unit_move_segment_exit_gravity_well_status::none;
        f32 orbit_roll_angle = 0.f;
        unit_move_alignment_state alignment;
        f32 initial_linear_speed = 0.f;
        f32 max_linear_speed = 0.f;
        f32 time_to_max_linear_speed = 0.f;
        velk::destination calculated_destination;

        // The unit has physics and its goal carries this segment's id.
        bool owns_physics_goal(const unit& mover) const;
        // A hyperspace flight whose goal has started: nothing but a stop
        // removes it.
        bool is_locked_now(const unit& mover) const;
        // Entering a list links the mover to a target that is not a gravity
        // well (queued for the tick thread).
        void begin(simulation& simulation, unit& mover) const;
        // Leaving a list unlinks the target and gives up the physics goal the
        // segment owns.
        void end(simulation& simulation, unit& mover);
        // A new id; a goal the segment owned is cleared so that the next step
        // starts afresh.
        void renew_id(simulation& simulation, unit& mover, unit_move_segment_id new_id);

        const velk::destination& get_calculated_destination() const { return calculated_destination; }

        // A go-to toward a wormhole fixture that sits in a gravity well.
        bool is_go_to_wormhole_fixture() const;
        // The far end of the fixture's well's first wormhole lane; none when
        // the well has none.
        unit* get_wormhole_destination_gravity_well() const;
        // A target without offset that moves by itself (a fleet counts unless
        // the mover leads it).
        bool is_destination_followable(const unit& mover) const;
        // Whether a plan that no longer fits may be made again from here.
        bool can_replan(simulation& simulation, const unit& mover) const;
        // Where the unit steers to for this segment now (planning file).
        velk::destination calculate_destination(simulation& simulation, const unit& mover, const unit_move& move) const;

        // "{type}:{context}:{id}", then ":{status}" for an exit segment and
        // " -> {destination}" when the destination has a target.
        std::string to_string() const;
    };

    // Event-physics precedence by type: go-to, flight pattern, face, orbit
    // and stabilize 0, brake 1, attract 2, repel 3, none -1; the travel
    // types assert and give -1.
    f32 get_event_physics_priority(unit_move_segment_type type);

    // The serialized form: every field in order; an enumeration above its
    // last value is a reader error that keeps the field, an invalid id or
    // create tick read keeps the field.
    void serialize(serializer& s, unit_move_segment& segment);
    u32 make_checksum(const unit_move_segment& segment);

    unit_move_segment make_go_to_target_segment(
        const simulation& simulation, unit_move_segment_context context, unit_move_segment_id id,
        const galaxy_transform& start_basis, const std::optional<unit_physics_move_limits_scalars>& move_limits_scalars,
        const velk::destination& destination, const unit_move_relative_destination& relative_destination,
        const std::optional<float3>& formation_direction, f32 range, bool accept_closer_range, bool stop_at_destination,
        bool allow_hyperspace, bool check_is_gravity_well_existence_known, bool do_threat_avoidance_pathing,
        bool follow_target, unit_move_formation_id synchronized_formation_id);
    unit_move_segment make_hyperspace_to_target_segment(const simulation& simulation, unit_move_segment_context context,
                                                        unit_move_segment_id id, const galaxy_transform& start_basis,
                                                        unit* source_gravity_well,
                                                        const velk::destination& target_destination,
                                                        bool is_calculate_destination_enabled,
                                                        bool is_change_gravity_well_to_destination_enabled);
    // A go-to from the unit's transform with every planning option on, for
    // previews of a path without a move.
    unit_move_segment make_go_to_target_segment_for_unit(const simulation& simulation,
                                                         unit_move_segment_context context, unit_move_segment_id id,
                                                         const unit& mover, const velk::destination& destination);
} // namespace velk
