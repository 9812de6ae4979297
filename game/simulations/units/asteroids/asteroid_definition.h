#pragma once

#include "engine/math/float3.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_type.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The asteroid part of a unit definition: what the asteroid yields and
    // where it is placed.
    struct asteroid_definition
    {
        velk::asset_type asset_type = velk::asset_type::credits;
        f32 extraction_rate_scalar = 0.f;
        f32 placement_radius = 0.f;
        float3 attached_structure_offset;
    };

    // "asset_type" (by name), "extraction_rate_scalar", "placement_radius",
    // "attached_structure_offset".
    void serialize(serializer& s, asteroid_definition& definition);
    // asset_type + F of the scalar, the radius and the offset.
    u32 make_checksum(const asteroid_definition& definition);
    json_schema_property make_json_schema_asteroid_definition();
} // namespace velk
