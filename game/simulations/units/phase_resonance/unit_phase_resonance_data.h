#pragma once

#include "game/simulations/players/phase_resonance/player_phase_resonance.h"
#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class player;
    class serializer;
    class simulation;
    class unit;
    struct player_phase_resonance_level_definition;

    // The phase resonance a unit carries: the owner's track levels picked up
    // in a phase lane, kept for a while after the unit leaves it. A carrier
    // passes each change on to its strikecraft.
    class unit_phase_resonance_data
    {
      public:
        // The data must be inactive when it goes.
        ~unit_phase_resonance_data();

        bool is_active() const { return _is_active; }
        simulation_tick get_expire_tick() const { return _expire_tick; }
        const phase_resonance_track_levels& get_track_levels() const { return _track_levels; }

        // The unit entered a lane: the owner's current levels, no expiry;
        // active when a level is set. Nothing without an owner or without
        // phase resonance in its definition.
        void activate(simulation& simulation, unit& this_unit);
        // The unit left its lane: an active one expires after the bonus
        // duration.
        void update_expire_tick(simulation& simulation, unit& this_unit);
        // Inactive with no levels and no expiry.
        void deactivate(simulation& simulation, unit& this_unit);
        // The owner's level record of the track's current level; none for a
        // track without a level, a track index of 3 or more, or a level the
        // definition does not have (state from elsewhere).
        const player_phase_resonance_level_definition* get_track_level_value(const player& owner_player,
                                                                             u64 track_index) const;

        // "is_active", "expire_tick" (left out when it has none), "track_levels".
        friend void serialize(serializer& s, unit_phase_resonance_data& data);
        // b(active) + the expire tick's raw value + the levels weighted by track.
        friend u32 make_checksum(const unit_phase_resonance_data& data);

      private:
        bool _is_active = false;
        simulation_tick _expire_tick;
        phase_resonance_track_levels _track_levels = {no_phase_resonance_level, no_phase_resonance_level,
                                                      no_phase_resonance_level};
    };

    // The bonus duration in seconds: (additive + base) x factor, the factor
    // 1 + scalar for a scalar >= 0, else 1 / (1 - scalar); never below 0.
    f32 get_phase_resonance_bonus_duration(f32 base_duration, f32 additive, f32 scalar);
    // The ticks a duration lasts: ceil(duration x 99.99999) in single precision.
    u32 get_phase_resonance_bonus_ticks(f32 duration);

    void serialize(serializer& s, unit_phase_resonance_data& data);
    u32 make_checksum(const unit_phase_resonance_data& data);
} // namespace velk
