#include "game/simulations/core/galaxy_transform.h"

namespace velk
{
    galaxy_transform galaxy_transform::transform(const galaxy_transform& transform, const float3& p)
    {
        return {transform.position + p * transform.basis, transform.basis};
    }
} // namespace velk
