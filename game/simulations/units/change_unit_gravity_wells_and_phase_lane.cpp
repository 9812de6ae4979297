#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"

#include "game/simulations/units/unit.h"

namespace velk
{
    void change_unit_gravity_wells_and_phase_lane(simulation& simulation, unit& moved,
                                                  const unit_gravity_wells_and_phase_lane& place)
    {
        if (moved.get_current_gravity_well() != place.current_gravity_well)
        {
            if (moved.get_current_gravity_well() != nullptr)
            {
                moved.set_current_gravity_well(simulation, nullptr);
            }
            if (place.current_gravity_well != nullptr)
            {
                moved.set_current_gravity_well(simulation, place.current_gravity_well);
            }
        }
        moved.set_destination_gravity_well(place.destination_gravity_well);
        moved.set_current_phase_lane(place.current_phase_lane);
    }
} // namespace velk
