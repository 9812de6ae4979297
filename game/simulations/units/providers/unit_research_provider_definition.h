#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    class json_schema_property;
    class serializer;

    // The "research_provider" part of a unit definition: research points
    // the unit provides, per research domain (civilian, military).
    struct unit_research_provider_definition
    {
        std::array<f32, 2> provided_research_points = {};
    };

    // "provided_research_points", an object with "civilian" and "military",
    // each left out when 0; the object itself is always written.
    void serialize(serializer& s, unit_research_provider_definition& definition);
    // The ordered sum of F of the two values.
    u32 make_checksum(const unit_research_provider_definition& definition);
    json_schema_property make_json_schema_unit_research_provider_definition();
} // namespace velk
