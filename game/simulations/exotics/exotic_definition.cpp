#include "game/simulations/exotics/exotic_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    exotic_definition::exotic_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void exotic_definition::serialize(serializer& s)
    {
        velk::serialize(s, "ai_trade_value", ai_trade_value);
    }

    void exotic_definition::make_checksum(u32& checksum) const
    {
        checksum += fletcher32_of(ai_trade_value);
    }
} // namespace velk
