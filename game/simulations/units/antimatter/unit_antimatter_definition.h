#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_prerequisites.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The antimatter part of a unit definition: the unit's antimatter pool;
    // the modifiers of the maximum apply once the owner meets the research.
    struct unit_antimatter_definition
    {
        research_prerequisites prerequisites;
        f32 max_antimatter = 0.f;
        // Per second.
        f32 antimatter_restore_rate = 0.f;
    };

    // "prerequisites", "max_antimatter" and "antimatter_restore_rate" (each 0 when absent).
    void serialize(serializer& s, unit_antimatter_definition& definition);
    // The prerequisites' checksum + F(max_antimatter) + F(antimatter_restore_rate).
    u32 make_checksum(const unit_antimatter_definition& definition);
    json_schema_property make_json_schema_unit_antimatter_definition();
} // namespace velk
