#pragma once

#include "engine/serialization/json/json_schema.h"

namespace velk
{
    // The schema of a transform object: "position", a reference to the
    // "float3" definition, and "rotation", an array of numbers; both required.
    json_schema_property make_json_schema_transform();
} // namespace velk
