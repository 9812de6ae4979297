#include "game/simulations/players/economy/trade_points.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/checksum.h"

namespace velk
{
    namespace
    {
        constexpr std::array<const char*, 3> trade_points_asset_keys = {"credits", "metal", "crystal"};
    } // namespace

    void serialize(serializer& s, trade_points& points)
    {
        serialize_i32_with_default(s, "import_points", points.import_points, 0);
        detail::serialize_with_default_using(s, "export_points", points.export_points, std::array<i32, 3>{},
                                             [](serializer& s, std::string_view key, std::array<i32, 3>& values) {
                                                 begin_object(s, key);
                                                 for (u64 i = 0; i < values.size(); ++i)
                                                 {
                                                     serialize_i32_with_default(s, trade_points_asset_keys[i],
                                                                                values[i], 0);
                                                 }
                                                 end_object(s);
                                             });
    }

    u32 make_checksum(const trade_points& points)
    {
        return static_cast<u32>(points.import_points) +
               make_list_checksum(points.export_points, [](i32 value) { return static_cast<u32>(value); });
    }
} // namespace velk
