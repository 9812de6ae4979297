#pragma once

namespace velk
{
    class unit;

    // Where a unit is to be: its gravity well, the well it heads for, the
    // phase lane it travels and, on arrival, the wormhole it came through;
    // none for each when it is not. All none places the unit nowhere.
    struct unit_gravity_wells_and_phase_lane
    {
        unit* current_gravity_well = nullptr;
        unit* destination_gravity_well = nullptr;
        unit* current_phase_lane = nullptr;
        unit* wormhole_phase_lane = nullptr;

        // In the gravity well, which must be one.
        static unit_gravity_wells_and_phase_lane make_in_gravity_well(unit* gravity_well_in);
        // In the gravity well, arrived through the wormhole lane.
        static unit_gravity_wells_and_phase_lane make_arrived_through_wormhole(unit* gravity_well_in,
                                                                               unit* wormhole_phase_lane);
        // Nowhere yet, heading for the gravity well.
        static unit_gravity_wells_and_phase_lane make_heading_for(unit* destination_gravity_well_in);
    };
} // namespace velk
