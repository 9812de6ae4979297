#include "game/simulations/units/unit_gravity_wells_and_phase_lane.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    unit_gravity_wells_and_phase_lane unit_gravity_wells_and_phase_lane::make_in_gravity_well(unit* gravity_well_in)
    {
        VELK_ASSERT(gravity_well_in != nullptr && gravity_well_in->is_gravity_well());
        unit_gravity_wells_and_phase_lane place;
        place.current_gravity_well = gravity_well_in;
        return place;
    }

    unit_gravity_wells_and_phase_lane unit_gravity_wells_and_phase_lane::make_arrived_through_wormhole(
        unit* gravity_well_in, unit* wormhole_phase_lane)
    {
        unit_gravity_wells_and_phase_lane place = make_in_gravity_well(gravity_well_in);
        VELK_ASSERT(wormhole_phase_lane != nullptr && wormhole_phase_lane->is_phase_lane() &&
                    wormhole_phase_lane->get_phase_lane_data()->get_type() == phase_lane_type::wormhole);
        place.wormhole_phase_lane = wormhole_phase_lane;
        return place;
    }

    unit_gravity_wells_and_phase_lane unit_gravity_wells_and_phase_lane::make_heading_for(
        unit* destination_gravity_well_in)
    {
        VELK_ASSERT(destination_gravity_well_in != nullptr && destination_gravity_well_in->is_gravity_well());
        unit_gravity_wells_and_phase_lane place;
        place.destination_gravity_well = destination_gravity_well_in;
        return place;
    }
} // namespace velk
