#include "game/simulations/units/special_operations/special_operation_unit_data.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"

namespace velk
{
    void serialize(serializer& s, special_operation_unit_data& data)
    {
        serialize_with_default(s, "kind_index", data._kind_index, named_integral<u64>());
        serialize_entity_ptr(s, "npc_player", data._npc_player);
    }

    u32 make_checksum(const special_operation_unit_data& data)
    {
        return static_cast<u32>(data._kind_index.raw_value()) + checksum_entity_id(data._npc_player);
    }
} // namespace velk
