#include "game/simulations/units/torpedos/torpedo_data.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void serialize(serializer& s, torpedo_data& data)
    {
        serialize_entity_ptr(s, "target", data._target);
        serialize(s, "is_target_destination_pending", data._is_target_destination_pending);
    }

    u32 make_checksum(const torpedo_data& data)
    {
        return checksum_entity_id(data._target) + checksum_bool(data._is_target_destination_pending);
    }
} // namespace velk
