#include "game/simulations/units/factories/unit_factory.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    void serialize(serializer& s, unit_factory& factory)
    {
        serialize(s, "is_functional", factory._is_functional);
        serialize_entity_ptr(s, "rally_point", factory._rally_point);
    }

    u32 make_checksum(const unit_factory& factory)
    {
        return checksum_bool(factory._is_functional) + checksum_entity_id(factory._rally_point);
    }
} // namespace velk
