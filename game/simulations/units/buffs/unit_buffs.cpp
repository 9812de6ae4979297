#include "game/simulations/units/buffs/unit_buffs.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/buffs/buff.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"

namespace velk
{
    void serialize(serializer& s, unit_buffs& buffs)
    {
        serialize_entity_ptr_vector(s, "pending_buffs", buffs.pending_buffs);
        serialize_entity_ptr_vector(s, "active_buffs", buffs.active_buffs);
    }

    u32 make_checksum(const unit_buffs& buffs)
    {
        return checksum_entity_ids(buffs.pending_buffs) + checksum_entity_ids(buffs.active_buffs);
    }
} // namespace velk
