#include "game/simulations/abilities/unit_abilities.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"

namespace velk
{
    unit_abilities::~unit_abilities()
    {
        VELK_ASSERT(_abilities.empty());
    }

    void serialize(serializer& s, unit_abilities& abilities)
    {
        serialize_entity_ptr_vector(s, "abilities", abilities._abilities);
        serialize_with_default(s, "unspent_ability_points", abilities.unspent_ability_points, 0u);
    }

    u32 make_checksum(const unit_abilities& abilities)
    {
        return checksum_entity_ids(abilities._abilities) + abilities.unspent_ability_points;
    }
} // namespace velk
