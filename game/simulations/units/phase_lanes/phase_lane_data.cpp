#include "game/simulations/units/phase_lanes/phase_lane_data.h"

#include "engine/utility/assert.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void phase_lane_data::setup(const phase_lane_params& params, simulation_tick creation_tick)
    {
        VELK_ASSERT(params.gravity_well_a != params.gravity_well_b);
        _gravity_well_a = params.gravity_well_a;
        _gravity_well_b = params.gravity_well_b;
        _type = params.phase_lane_type;
        _option = params.option;
        _creation_tick = creation_tick;
    }

    f64 phase_lane_data::get_length() const
    {
        if (_gravity_well_a == nullptr || _gravity_well_b == nullptr)
        {
            return 0.0;
        }
        return (_gravity_well_a->get_position() - _gravity_well_b->get_position()).length();
    }

    void phase_lane_data::remove_empty_unit_groups(simulation&) {}

    void phase_lane_data::clear_gravity_wells()
    {
        _gravity_well_a = nullptr;
        _gravity_well_b = nullptr;
    }
} // namespace velk
