#include "game/simulations/research/research_subject.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_object.h"

namespace velk
{
    void research_subject::serialize(serializer& s)
    {
        serialize_with_default(s, "start_price", start_price, asset_values{});
    }

    void research_subject::make_checksum(u32& checksum, checksum_trace*) const
    {
        // Nothing is added while the subject is not being researched.
        checksum += start_price == asset_values{} ? 0u : make_checksum_asset_values(start_price);
    }
} // namespace velk
