#include "game/simulations/players/economy/trade_points.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/checksum.h"

namespace velk
{
    void serialize(serializer& s, trade_points& points)
    {
        serialize(s, "import_points", points.import_points);
        serialize(s, "export_points", points.export_points, true);
    }

    u32 make_checksum(const trade_points& points)
    {
        return static_cast<u32>(points.import_points) +
               make_list_checksum(points.export_points, [](i32 value) { return static_cast<u32>(value); });
    }
} // namespace velk
