#include "game/simulations/units/levels/unit_levels.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, unit_levels& levels)
    {
        serialize(s, "level", levels.level);
        serialize_finite(s, "experience", levels.experience);
    }

    u32 make_checksum(const unit_levels& levels)
    {
        return levels.level + fletcher32_of(levels.experience);
    }
} // namespace velk
