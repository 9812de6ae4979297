#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // An amount of each asset: prices, gifts, offers.
    struct asset_values
    {
        f32 credits = 0.f;
        f32 metal = 0.f;
        f32 crystal = 0.f;

        friend bool operator==(const asset_values&, const asset_values&) = default;
    };

    // "credits", "metal", "crystal", each left out when 0; a value that is
    // not finite is a reader error.
    void serialize(serializer& s, asset_values& values);

    // The position-weighted checksum of the three amounts: credits weighs 1,
    // metal 2, crystal 3, each as fletcher32 of its bits (0 counting as 1).
    u32 make_checksum_asset_values(const asset_values& values);

    // The object of the three number keys, none required.
    json_schema_property make_json_schema_asset_values();
} // namespace velk
