#include "game/simulations/units/trade/trade_capacity.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    namespace
    {
        constexpr std::array<const char*, 3> trade_capacity_asset_keys = {"credits", "metal", "crystal"};
    } // namespace

    void serialize(serializer& s, trade_capacity& capacity)
    {
        serialize_i32_with_default(s, "import_points", capacity.import_points, 0);
        detail::serialize_with_default_using(s, "export_points", capacity.export_points, std::array<i32, 3>{},
                                             [](serializer& s, std::string_view key, std::array<i32, 3>& points) {
                                                 begin_object(s, key);
                                                 for (u64 i = 0; i < points.size(); ++i)
                                                 {
                                                     serialize_i32_with_default(s, trade_capacity_asset_keys[i],
                                                                                points[i], 0);
                                                 }
                                                 end_object(s);
                                             });
    }

    u32 make_checksum(const trade_capacity& capacity)
    {
        return fletcher32_of(capacity.import_points) +
               make_list_checksum(capacity.export_points, [](i32 points) { return fletcher32_of(points); });
    }
} // namespace velk
