#include "game/simulations/players/economy/asset_values.h"

#include "engine/math/float3.h"
#include "engine/serialization/json/json_schema.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"

namespace velk
{
    namespace
    {
        void serialize_asset_amount(serializer& s, std::string_view key, f32& amount)
        {
            detail::serialize_with_default_using(
                s, key, amount, 0.f,
                [](serializer& s, std::string_view key, f32& present) { serialize_finite(s, key, present); });
        }
    } // namespace

    void serialize(serializer& s, asset_values& values)
    {
        serialize_asset_amount(s, "credits", values.credits);
        serialize_asset_amount(s, "metal", values.metal);
        serialize_asset_amount(s, "crystal", values.crystal);
    }

    u32 make_checksum_asset_values(const asset_values& values)
    {
        return make_checksum_float3(float3{values.credits, values.metal, values.crystal});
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
