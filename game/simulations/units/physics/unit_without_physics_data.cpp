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
        return make_checksum(data.transforms);
    }
} // namespace velk
