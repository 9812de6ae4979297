#pragma once

#include "engine/rendering/brushes/brush.h"
#include "engine/resources/resource_ptr.h"

#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;

    // The fleet part of a unit definition: the unit is a fleet, shown with
    // one of its icons.
    struct fleet_definition
    {
        std::vector<resource_ptr<brush>> icons;
    };

    // "icons".
    void serialize(serializer& s, fleet_definition& definition);
    json_schema_property make_json_schema_fleet_definition();
} // namespace velk
