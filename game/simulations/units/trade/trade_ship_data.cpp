#include "game/simulations/units/trade/trade_ship_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, trade_ship_data& data)
    {
        serialize_with_default(s, "escort_type_index", data._escort_type_index, named_integral<u32>());
    }

    u32 make_checksum(const trade_ship_data& data)
    {
        if (!data._escort_type_index.has_value())
        {
            return 0;
        }
        return fletcher32_of(static_cast<u64>(data._escort_type_index.value())) + 1;
    }
} // namespace velk
