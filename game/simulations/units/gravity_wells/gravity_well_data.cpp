#include "game/simulations/units/gravity_wells/gravity_well_data.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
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

    void gravity_well_data::rebuild_phase_lanes_by_type()
    {
        for (std::vector<unit*>& lanes : _phase_lanes_by_type)
        {
            lanes.clear();
        }
        for (unit* lane : _all_phase_lanes)
        {
            _phase_lanes_by_type[get_phase_lane_type_index(lane->get_phase_lane_data()->get_type())].push_back(lane);
        }
    }

    void serialize(serializer& s, gravity_well_data& data)
    {
        serialize_entity_ptr_vector(s, "fixtures", data._fixtures);
        serialize_entity_ptr_vector(s, "phase_lanes", data._all_phase_lanes);
        serialize_finite(s, "outer_move_area_radius", data._outer_move_area_radius);
        serialize_entity_ptr(s, "orbit_parent", data._orbit_parent);
        serialize_with_default(s, "owner_player_index", data._owner_player_index, named_integral<u16>());
        serialize(s, "is_owned", data._is_owned);
        serialize(s, "max_player_phase_resonance_points", data.max_player_phase_resonance_points);
    }

    u32 make_checksum(const gravity_well_data& data)
    {
        return checksum_entity_ids(data._fixtures) + checksum_entity_ids(data._all_phase_lanes) +
               fletcher32_of(data._outer_move_area_radius) + checksum_entity_id(data._orbit_parent) +
               data._owner_player_index.raw_value() + checksum_bool(data._is_owned) +
               static_cast<u32>(data.max_player_phase_resonance_points);
    }
} // namespace velk
