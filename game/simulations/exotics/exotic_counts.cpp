#include "game/simulations/exotics/exotic_counts.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, exotic_count& pair)
    {
        serialize_raw_id(s, "exotic_type_index", pair.type);
        serialize_size(s, "count", pair.count);
    }

    void serialize_exotic_counts(serializer& s, std::string_view key, exotic_counts& counts)
    {
        serialize_inplace_vector(s, key, counts);
    }

    u32 make_checksum_exotic_counts(const exotic_counts& counts)
    {
        return make_list_checksum(counts, [](const exotic_count& pair) {
            return static_cast<u32>(pair.type.raw_value()) + fletcher32_of(pair.count);
        });
    }
} // namespace velk
