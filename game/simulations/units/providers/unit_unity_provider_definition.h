#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit;
    class unit_definition;
    struct modifier_values;

    // The "unity_provider" part of a unit definition: the unity points the
    // unit adds to its owner.
    struct unit_unity_provider_definition
    {
        f32 provided_unity_points = 0.f;
    };

    // "provided_unity_points" (default 0).
    void serialize(serializer& s, unit_unity_provider_definition& definition);
    json_schema_property make_json_schema_unit_unity_provider_definition();

    // The unity points a unit of the definition provides with the totals of
    // its "unity_points" modifiers: (base + additive) x the scalar factor,
    // never below 0; the base is the definition's unity provider points, 0
    // without the part.
    f32 get_provided_unity_points(const unit_definition& definition, const modifier_values& unity_points);
    // The unit's provided unity points now. Its "unity_points" modifier
    // sources come with the unit modifiers: until then they add nothing.
    f32 get_provided_unity_points(const unit& provider);
} // namespace velk
