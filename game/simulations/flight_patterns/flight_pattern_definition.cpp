#include "game/simulations/flight_patterns/flight_pattern_definition.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"
#include "game/simulations/entities/entity_definition_validation_params.h"

#include <fmt/format.h>

namespace velk
{
    flight_pattern_definition::flight_pattern_definition(const resource_id& id, const resource_address& address)
        : entity_definition(id, address)
    {
    }

    void flight_pattern_definition::serialize(serializer& s)
    {
        serialize_vector(s, "segments", segments);
    }

    void flight_pattern_definition::make_checksum(u32& checksum) const
    {
        if (!segments.empty())
        {
            checksum += make_list_checksum(
                segments, [](const flight_pattern_movement& movement) { return velk::make_checksum(movement); });
        }
    }

    void flight_pattern_definition::validate(entity_definition_validation_params& params) const
    {
        if (segments.empty())
        {
            params.add_error(fmt::format("'{}' must be > 0", "segments.size"));
        }
    }
} // namespace velk
