#include "game/simulations/formations/unit_formation_member.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/formations/formation.h"

namespace velk
{
    void serialize(serializer& s, unit_formation_member& member)
    {
        serialize_entity_ptr(s, "formation", member._formation);
    }

    u32 make_checksum(const unit_formation_member& member)
    {
        return checksum_entity_id(member._formation);
    }
} // namespace velk
