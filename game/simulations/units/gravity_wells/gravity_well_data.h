#pragma once

#include "engine/math/float3.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/units/phase_lanes/phase_lane_type.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <array>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;

    // The component of a gravity well. So far what the tick and the units
    // registry need: the well's child fixtures, the phase lanes that end in
    // it, the well it orbits and who owns it; the per-player records, move
    // areas and orbits come with the gravity wells.
    class gravity_well_data
    {
      public:
        // The fixtures (stars, planets) that sit in the well, in the order
        // they were placed.
        const std::vector<unit*>& get_fixtures() const { return _fixtures; }
        void add_fixture(unit* fixture);
        void remove_fixture(unit* fixture);

        // Every lane that ends in the well, and those of each type, in the
        // order they were added.
        const std::vector<unit*>& get_all_phase_lanes() const { return _all_phase_lanes; }
        const std::vector<unit*>& get_phase_lanes_by_type(phase_lane_type type) const;
        // The lane must be a phase lane and not in the lists yet.
        void add_phase_lane(unit* phase_lane);
        // The lane must be in the lists.
        void remove_phase_lane(unit* phase_lane);

        // The radius of the outer move area around the well's centre.
        f32 get_outer_move_area_radius() const { return _outer_move_area_radius; }
        void set_outer_move_area_radius(f32 radius) { _outer_move_area_radius = radius; }

        // The well this one orbits; none for a well that stays in place.
        unit* get_orbit_parent() const { return _orbit_parent; }
        void set_orbit_parent(unit* parent) { _orbit_parent = parent; }

        // The displacement of an orbiting well over the next step (none yet:
        // wells stay in place).
        void predict_next_gravity_well_displacement(float3& displacement, f32 dt) const;
        // Moves the well and what it carries by the displacement.
        void apply_gravity_well_displacement_recursive(const float3& displacement, f32 dt);
        // Refreshes each player's data of the well and notes when it changed.
        void update_player_datas(simulation& simulation, f32 dt);

        // The player whose territory the well is, when it is owned.
        named_integral<u16> get_owner_player_index() const { return _owner_player_index; }
        bool is_owned() const { return _is_owned; }
        void set_owner(named_integral<u16> player_index, bool is_owned);

        // The cap on the phase-resonance synchronizers that count per player
        // in this well; the galaxy generator writes it.
        i32 max_player_phase_resonance_points = 0;

        this_unit_ptr this_unit;

        // After a read, once the lanes' pointers are set: the lanes of each
        // type, which are not stored, follow the order of all the lanes.
        void rebuild_phase_lanes_by_type();

        // "fixtures", "phase_lanes" (ids), "outer_move_area_radius",
        // "orbit_parent", "owner_player_index", "is_owned",
        // "max_player_phase_resonance_points".
        friend void serialize(serializer& s, gravity_well_data& data);
        // The ordered id sums of the fixtures and of the lanes, F(outer move
        // area radius), the orbit parent's id, the owner index, the owned
        // flag and the phase-resonance cap.
        friend u32 make_checksum(const gravity_well_data& data);

      private:
        std::vector<unit*> _fixtures;
        std::vector<unit*> _all_phase_lanes;
        std::array<std::vector<unit*>, static_cast<std::size_t>(phase_lane_type::count)> _phase_lanes_by_type;
        f32 _outer_move_area_radius = 0.f;
        unit* _orbit_parent = nullptr;
        named_integral<u16> _owner_player_index;
        bool _is_owned = false;
    };

    void serialize(serializer& s, gravity_well_data& data);
    u32 make_checksum(const gravity_well_data& data);
} // namespace velk
