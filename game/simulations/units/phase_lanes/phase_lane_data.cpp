#include "game/simulations/units/phase_lanes/phase_lane_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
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

    void serialize(serializer& s, phase_lane_data& data)
    {
        serialize_entity_ptr(s, "gravity_well_a", data._gravity_well_a);
        serialize_entity_ptr(s, "gravity_well_b", data._gravity_well_b);
        serialize_enum_by_value(s, "type", data._type);
        serialize(s, "option", data._option);
        serialize_with_default(s, "creation_tick", data._creation_tick, simulation_tick());
        serialize_with_default(s, "is_marked_for_delete_tick", data._is_marked_for_delete_tick, simulation_tick());
    }

    u32 make_checksum(const phase_lane_data& data)
    {
        return checksum_entity_id(data._gravity_well_a) + checksum_entity_id(data._gravity_well_b) +
               static_cast<u32>(data._type) + data._option + data._creation_tick.raw_value() +
               data._is_marked_for_delete_tick.raw_value();
    }
} // namespace velk
