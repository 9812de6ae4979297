#pragma once

namespace velk
{
    class simulation;
    class unit;

    // Where a unit is: its gravity well, the well it heads for and the phase
    // lane it travels; none for each when it is not.
    struct unit_gravity_wells_and_phase_lane
    {
        unit* current_gravity_well = nullptr;
        unit* destination_gravity_well = nullptr;
        unit* current_phase_lane = nullptr;
    };

    // Moves the unit's membership to the given wells and lane. The only
    // caller of unit::set_current_gravity_well. The wells' and lanes' own
    // unit lists come with the gravity wells and phase lanes.
    void change_unit_gravity_wells_and_phase_lane(simulation& simulation, unit& moved,
                                                  const unit_gravity_wells_and_phase_lane& place);
} // namespace velk
