#include "game/simulations/players/detection/player_detection.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void serialize(serializer& s, player_detection& detection)
    {
        serialize_entity_ptr_vector(s, "gravity_wells", detection._gravity_wells);
        serialize_raw_id(s, "change_counter", detection.change_counter);
    }

    u32 make_checksum(const player_detection& detection)
    {
        return checksum_entity_ids(detection._gravity_wells) + detection.change_counter.raw_value();
    }
} // namespace velk
