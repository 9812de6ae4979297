#include "game/simulations/units/strikecraft/strikecraft_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_float3.h"
#include "engine/utility/assert.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/units/unit_definition.h"

namespace velk
{
    strikecraft_data::~strikecraft_data()
    {
        VELK_ASSERT(_owner_carrier == nullptr);
    }

    void serialize(serializer& s, strikecraft_data& data)
    {
        serialize_entity_ptr(s, "owner_carrier", data._owner_carrier);
        serialize_definition_ptr(s, "owner_carrier_definition", data.owner_carrier_definition);
        serialize_with_default(s, "slot_index", data._slot_index, named_integral<u32>{});
        serialize(s, "is_docked", data.is_docked);
        serialize(s, "should_auto_launch", data.should_auto_launch);
        serialize_with_default(s, "detached_from_owner_carrier_tick", data.detached_from_owner_carrier_tick,
                               simulation_tick{});
        serialize_float3(s, "launch_destination_offset", data.launch_destination_offset);
    }
} // namespace velk
