#include "game/simulations/units/physics/unit_without_physics_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_without_physics_data& data)
    {
        serialize(s, "basis", data.transforms);
    }

    u32 make_checksum(const unit_without_physics_data& data)
    {
        const auto is_zero = [&data] { return data.gravity_well_displacement == float3{}; };
        VELK_ASSERT(is_zero());
        const unit_tick_transforms& transforms = data.transforms;
        return fletcher32_of(transforms.basis.basis) + make_checksum_double3(transforms.basis.position) +
               fletcher32_of(transforms.previous_basis.basis) +
               make_checksum_double3(transforms.previous_basis.position) +
               make_checksum_double3(transforms.previous_position_after_gravity_well_displacement) +
               fletcher32_of(transforms.basis_velocity);
    }
} // namespace velk
