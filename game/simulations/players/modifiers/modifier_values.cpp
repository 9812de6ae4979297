#include "game/simulations/players/modifiers/modifier_values.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

#include <cmath>

namespace velk
{
    i32 modifier_values::apply_to_int(i32 value) const
    {
        const f32 factor = scalar >= 0.f ? 1.f + scalar : 1.f / (1.f - scalar);
        const f32 result = std::floor((static_cast<f32>(value) + additive) * factor);
        if (!(result > 0.f))
        {
            return 0;
        }
        // A result past the range saturates rather than overflowing.
        return result >= 2147483647.f ? 2147483647 : static_cast<i32>(result);
    }

    u64 modifier_values::apply_to_count(u64 count) const
    {
        const f32 result = std::floor((static_cast<f32>(count) + additive) * get_scalar_factor());
        // Not below 0; a result past the count's range saturates.
        if (!(result > 0.f))
        {
            return 0;
        }
        return result >= 18446744073709551615.f ? ~u64{0} : static_cast<u64>(result);
    }

    void serialize(serializer& s, modifier_values& values)
    {
        serialize_finite(s, "additive", values.additive);
        serialize_finite(s, "scalar", values.scalar);
    }

    u32 make_checksum(const modifier_values& values)
    {
        return checksum_term(fletcher32_of(values.additive)) + checksum_term(fletcher32_of(values.scalar)) * 2u;
    }
} // namespace velk
