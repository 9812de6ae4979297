#include "game/simulations/core/galaxy_offset.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/strings/to_string.h"

#include <fmt/format.h>

namespace velk
{
    float3 galaxy_offset::to_global(const galaxy_offset& offset, const float3x3& basis)
    {
        if (offset.space == galaxy_offset_space::unit)
        {
            return offset.offset * basis;
        }
        return offset.offset;
    }

    double3 galaxy_offset::apply(const galaxy_offset& offset, const double3& position, const float3x3& basis)
    {
        return position + to_global(offset, basis);
    }

    galaxy_transform galaxy_offset::apply_to_transform(const galaxy_offset_with_rotation& offset,
                                                       const double3& position, const float3x3& basis)
    {
        const float3x3 rotated =
            offset.rotation_space == galaxy_offset_space::unit ? offset.rotation * basis : offset.rotation;
        return {apply(offset.offset, position, basis), rotated};
    }

    std::string galaxy_offset::to_string(const to_string_params& params) const
    {
        return fmt::format("{} ({})", offset.to_string(params), velk::to_string(space));
    }

    void serialize(serializer& s, galaxy_offset& offset)
    {
        serialize_enum_by_value(s, "space", offset.space);
        serialize_finite_float3(s, "offset", offset.offset);
    }
} // namespace velk
