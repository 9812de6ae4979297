#include "game/simulations/players/economy/asset_values.h"

#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/fletcher32.h"

namespace velk
{
    void serialize(serializer& s, asset_values& values)
    {
        serialize_float_with_default(s, "credits", values.credits, 0.f);
        serialize_float_with_default(s, "metal", values.metal, 0.f);
        serialize_float_with_default(s, "crystal", values.crystal, 0.f);
    }

    u32 make_checksum(const asset_values& values)
    {
        return fletcher32_of(values.credits) + fletcher32_of(values.metal) + fletcher32_of(values.crystal);
    }

    json_schema_property make_json_schema_asset_values()
    {
        json_schema_object object;
        for (const char* key : {"credits", "metal", "crystal"})
        {
            object.add_property(key, json_schema_property::from_type(json_schema_type::number));
        }
        return json_schema_property::from_object(std::move(object));
    }
} // namespace velk
