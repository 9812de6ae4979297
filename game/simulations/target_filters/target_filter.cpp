#include "game/simulations/target_filters/target_filter.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_collections.h"
#include "engine/serialization/serialize_enum.h"
#include "engine/serialization/serialize_vector.h"

namespace velk
{
    bool target_filter::is_self_only() const
    {
        return unit_types.empty() && ownerships.size() == 1 && ownerships.front() == target_ownership::self;
    }

    void target_filter::validate(validation_error_sink&) const {}

    void serialize(serializer& s, target_filter& filter)
    {
        serialize_optional_inplace_vector(s, "unit_types", filter.unit_types);
        serialize_optional_vector(s, "ownerships", filter.ownerships);
    }
} // namespace velk
