#pragma once

#include "engine/math/float3.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/physics/unit_tick_transforms.h"

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    struct unit_physics_definition;
    enum class simulation_checksum_quality : u32;

    // The rigid body of a unit simulated by physics.
    struct unit_rigid_body
    {
        float3 force;
        float3 linear_acceleration;
        float3 linear_velocity;
        f32 linear_speed = 0.f;
        float3 torque;
        float3 angular_acceleration;
        float3 angular_velocity;
        f32 angular_speed = 0.f;
    };

    // The physics state of a unit that physics moves, kept in the
    // simulation's block pool. So far its transforms and rigid body; goals,
    // limits and collisions come with the unit physics.
    class unit_physics_data
    {
      public:
        unit_physics_data(entity_id unit_id, const galaxy_transform& previous_transform,
                          const galaxy_transform& transform);

        entity_id get_unit_id() const { return _unit_id; }
        void set_unit_id(entity_id unit_id) { _unit_id = unit_id; }
        unit* get_unit() const { return _unit; }
        void set_unit(unit* owner) { _unit = owner; }

        // The move limits from the definition's physics part and the unit's
        // modifiers.
        void update_move_limits(const unit_physics_definition&) {}

        // The step's per-record physics, in the order the physics update
        // runs them over every record. Each writes only this record.

        // Saves the current transform as the previous one and moves the
        // unit by the gravity-well displacement gathered in this step, which
        // is cleared. The step must have a positive length.
        void apply_gravity_well_displacement(f32 step_seconds);
        // Refreshes the physics goal from its destination (goals come with
        // the unit physics; until then there is none to refresh).
        void update_goal_position(f32) {}
        // Integrates the rigid body over the step with the gathered
        // collision displacement (forces come with the unit physics).
        void update_rigid_body(simulation_tick, f32) {}
        // Runs the unit's "physics destination reached" buff trigger once
        // when its goal reports arrival (with the goals, later). Serially,
        // outside the locked sections.
        void fire_destination_reached_buff_events(simulation&) {}

        unit_tick_transforms transforms;
        unit_rigid_body rigid_body;
        // Added to by the gravity-well pass during a step and applied by
        // apply_gravity_well_displacement, so 0 between ticks: not part of
        // the stored state.
        float3 gravity_well_displacement;
        // The pushes the collision phase applied in this tick, for the rigid
        // body step; not part of the stored state.
        float3 collision_displacement;
        // The unit is still being built.
        bool is_building = false;

      private:
        entity_id _unit_id;
        unit* _unit = nullptr;
    };

    struct unit_physics_data_handle_tag;

    // A unit's place in the physics block pool with the data it names; no
    // value while the unit has none.
    class unit_physics_data_handle
    {
      public:
        using index_type = named_integral<u32, unit_physics_data_handle_tag>;

        unit_physics_data_handle() = default;
        unit_physics_data_handle(index_type index, unit_physics_data* data) : _index(index), _ptr(data) {}

        bool has_value() const { return _index.has_value(); }
        index_type get_index() const { return _index; }
        unit_physics_data* try_get_ptr() const { return _ptr; }

      private:
        index_type _index;
        unit_physics_data* _ptr = nullptr;
    };

    // "force", "linear_acceleration", "linear_velocity", "linear_speed",
    // "torque", "angular_acceleration", "angular_velocity", "angular_speed";
    // what is not finite is a reader error.
    void serialize(serializer& s, unit_rigid_body& body);

    // "unit_id", "transforms", "rigid_body" and "is_building"; the unit
    // pointer is set again when the state has been read.
    void serialize(serializer& s, unit_physics_data& data);

    // The unit's id, its transforms, every rigid-body value (each by
    // fletcher32 of its bytes) and the building flag. The physics goal,
    // which full_without_physics_goal leaves out, comes with the unit
    // physics, so every quality covers the same values so far.
    u32 make_checksum(const unit_physics_data& data, simulation_checksum_quality quality);
} // namespace velk
