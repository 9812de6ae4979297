#pragma once

#include "game/simulations/research/research_prerequisites.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The "ruler_ship" part of a unit definition: the research that makes
    // the unit a ruler ship.
    struct unit_ruler_ship_definition
    {
        research_prerequisites prerequisites;
    };

    // "prerequisites".
    void serialize(serializer& s, unit_ruler_ship_definition& definition);
    json_schema_property make_json_schema_unit_ruler_ship_definition();
} // namespace velk
