#pragma once

#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/phase_lanes/phase_lane_params.h"
#include "game/simulations/units/this_unit_ptr.h"

namespace velk
{
    class serializer;
    class simulation;

    // The component of a phase lane: the two gravity wells it joins and its
    // type. So far what the units registry and the tick need; the lane's
    // travellers, groups and per-player records come with the phase lanes.
    class phase_lane_data
    {
      public:
        // Joins the params' two wells (which must differ); the lane is made
        // at the tick.
        void setup(const phase_lane_params& params, simulation_tick creation_tick);

        unit* get_gravity_well_a() const { return _gravity_well_a; }
        unit* get_gravity_well_b() const { return _gravity_well_b; }
        phase_lane_type get_type() const { return _type; }
        u16 get_option() const { return _option; }
        simulation_tick get_creation_tick() const { return _creation_tick; }
        // The tick at which the lane goes; none while it is not marked.
        simulation_tick get_marked_for_delete_tick() const { return _is_marked_for_delete_tick; }

        // The distance between the centres of the two wells.
        f64 get_length() const;

        // Drops the lane's groups of travellers that became empty (none are
        // kept yet).
        void remove_empty_unit_groups(simulation& simulation);

        // Both ends forget the lane (the lane is released).
        void clear_gravity_wells();

        this_unit_ptr this_unit;

        // "gravity_well_a", "gravity_well_b", "type" (a number), "option",
        // "creation_tick", "is_marked_for_delete_tick".
        friend void serialize(serializer& s, phase_lane_data& data);
        // The two wells' ids, the type, the option and both ticks' raw values.
        friend u32 make_checksum(const phase_lane_data& data);

      private:
        unit* _gravity_well_a = nullptr;
        unit* _gravity_well_b = nullptr;
        phase_lane_type _type = phase_lane_type::normal;
        u16 _option = 0;
        simulation_tick _creation_tick;
        simulation_tick _is_marked_for_delete_tick;
    };

    void serialize(serializer& s, phase_lane_data& data);
    u32 make_checksum(const phase_lane_data& data);
} // namespace velk
