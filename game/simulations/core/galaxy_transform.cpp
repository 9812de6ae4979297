#include "game/simulations/core/galaxy_transform.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"

namespace velk
{
    galaxy_transform galaxy_transform::transform(const galaxy_transform& transform, const float3& p)
    {
        return {transform.position + p * transform.basis, transform.basis};
    }

    void serialize(serializer& s, galaxy_transform& transform)
    {
        serialize_double3(s, "position", transform.position);
        serialize_finite_float3x3(s, "basis", transform.basis);
    }
} // namespace velk
