#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The "unity_provider" part of a unit definition: the unity points the
    // unit adds to its owner.
    struct unit_unity_provider_definition
    {
        f32 provided_unity_points = 0.f;
    };

    // "provided_unity_points" (default 0).
    void serialize(serializer& s, unit_unity_provider_definition& definition);
    json_schema_property make_json_schema_unit_unity_provider_definition();
} // namespace velk
