#include "game/simulations/units/carriers/carrier_data.h"

#include "engine/serialization/serialize.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, carrier_data& data)
    {
        serialize(s, "slot_count", data._slot_count);
        serialize_entity_ptr_vector(s, "strikecraft", data._strikecraft);
    }

    u32 make_checksum(const carrier_data& data, checksum_trace* trace)
    {
        const u32 checksum = data._slot_count + checksum_entity_ids(data._strikecraft);
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("unit.carrier_data:{}", checksum));
        }
        return checksum;
    }
} // namespace velk
