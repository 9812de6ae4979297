#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_prerequisites.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The "culture_provider" part of a unit definition: the culture the unit
    // spreads and resists once its owner meets the research.
    struct unit_culture_provider_definition
    {
        bool has_ability_providing_culture_rate = false;
        velk::research_prerequisites research_prerequisites;
        f32 base_culture_rate = 0.f;
        f32 base_culture_resistance_rate = 0.f;
    };

    // "has_ability_providing_culture_rate" (default false),
    // "research_prerequisites", "base_culture_rate" and
    // "base_culture_resistance_rate" (default 0).
    void serialize(serializer& s, unit_culture_provider_definition& definition);
    // b(the flag) + the prerequisites' checksum + F of the two rates.
    u32 make_checksum(const unit_culture_provider_definition& definition);
    json_schema_property make_json_schema_unit_culture_provider_definition();
} // namespace velk
