#include "game/simulations/units/gravity_wells/gravity_well_data.h"

#include "engine/collections/collection_functions.h"
#include "engine/utility/assert.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/unit.h"

#include <algorithm>

namespace velk
{
    void gravity_well_data::add_fixture(unit* fixture)
    {
        add_unique(_fixtures, fixture);
    }

    void gravity_well_data::remove_fixture(unit* fixture)
    {
        remove_value(_fixtures, fixture);
    }

    const std::vector<unit*>& gravity_well_data::get_phase_lanes_by_type(phase_lane_type type) const
    {
        return _phase_lanes_by_type[get_phase_lane_type_index(type)];
    }

    void gravity_well_data::add_phase_lane(unit* phase_lane)
    {
        if (!VELK_CHECK(phase_lane->is_phase_lane()))
        {
            return;
        }
        add_unique(_all_phase_lanes, phase_lane);
        _phase_lanes_by_type[get_phase_lane_type_index(phase_lane->get_phase_lane_data()->get_type())].push_back(
            phase_lane);
    }

    void gravity_well_data::remove_phase_lane(unit* phase_lane)
    {
        remove_value(_all_phase_lanes, phase_lane);
        remove_value(_phase_lanes_by_type[get_phase_lane_type_index(phase_lane->get_phase_lane_data()->get_type())],
                     phase_lane);
    }

    void gravity_well_data::predict_next_gravity_well_displacement(float3& displacement, f32) const
    {
        displacement = {};
    }

    void gravity_well_data::apply_gravity_well_displacement_recursive(const float3&, f32) {}

    void gravity_well_data::update_player_datas(simulation&, f32) {}

    void gravity_well_data::set_owner(named_integral<u16> player_index, bool is_owned)
    {
        _owner_player_index = player_index;
        _is_owned = is_owned;
    }
} // namespace velk
