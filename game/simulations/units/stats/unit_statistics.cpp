#include "game/simulations/units/stats/unit_statistics.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, unit_statistics& statistics)
    {
        serialize(s, "kills", statistics.kills);
    }
} // namespace velk
