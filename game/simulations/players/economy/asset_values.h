#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_type.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // An amount of each of the three assets.
    struct asset_values
    {
        f32 credits = 0.f;
        f32 metal = 0.f;
        f32 crystal = 0.f;

        friend bool operator==(const asset_values&, const asset_values&) = default;
    };

    // "credits", "metal", "crystal", each default 0.
    void serialize(serializer& s, asset_values& values);
    // F of each of the three amounts.
    u32 make_checksum(const asset_values& values);
    json_schema_property make_json_schema_asset_values();
} // namespace velk
