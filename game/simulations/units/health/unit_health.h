#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;
    struct unit_health_definition;

    // Why a unit died, handed to whoever reacts to its death.
    struct unit_death_context
    {
        // The unit that caused the death; none for an empty context.
        unit* source = nullptr;
        // The death leaves no debris.
        bool suppress_debris = false;
    };

    // The hull, armor and shields of a unit and whether it is dead. So far
    // what the tick reads and writes; damage and regeneration come with the
    // unit components.
    class unit_health
    {
      public:
        bool is_dead() const { return _is_dead; }
        // The tick the unit died at; none while it lives.
        simulation_tick get_death_tick() const { return _death_tick; }
        // Seconds of simulation time, in double precision: the death time
        // ((death tick x 10) x 0.001) plus the health definition's
        // "release_time_after_death" (none: 0). Dead units only.
        f64 get_release_time() const;
        // The same with the debris part's "spawn_debris_time".
        f64 get_spawn_debris_time() const;
        // Makes the unit dead unless it is dead already, at the current
        // tick, and records the death with the registry; answers whether it
        // did.
        bool try_make_dead(simulation& simulation, const unit_death_context& context);

        // Regeneration over the step.
        void update(simulation&, f32) {}
        // The maxima from the definition (zero until the health's own rules land).
        void update_max_points(const unit_health_definition&) {}

        // Whether the unit may burst its shields back now.
        bool are_shield_burst_conditions_met() const { return true; }
        f32 get_shield_burst_restore_points() const { return 0.f; }
        void restore_shield_points(f32 points) { current_shield_points += points; }

        // The tick scuttling started; none when the unit is not scuttling.
        simulation_tick scuttle_timer;
        // When the shields may burst back; none when they may not.
        simulation_tick shield_burst_restore_tick;
        f32 current_hull_points = 0.f;
        f32 current_armor_points = 0.f;
        f32 current_shield_points = 0.f;
        f32 max_non_crippled_hull_points = 0.f;
        f32 max_crippled_hull_points = 0.f;
        f32 max_armor_points = 0.f;
        f32 max_shield_points = 0.f;
        bool ignore_player_options_with_make_dead = false;

        this_unit_ptr this_unit;

        // "scuttle_timer", "shield_burst_restore_tick", the seven point
        // values, "ignore_player_options_with_make_dead", "is_dead",
        // "death_tick" (ticks left out when they have none).
        friend void serialize(serializer& s, unit_health& health);
        // Both ticks' raw values, F of the seven point values, b(ignore
        // player options), b(dead) and the death tick's raw value.
        friend u32 make_checksum(const unit_health& health);

      private:
        bool _is_dead = false;
        simulation_tick _death_tick;
    };

    void serialize(serializer& s, unit_health& health);
    u32 make_checksum(const unit_health& health);
} // namespace velk
