#pragma once

#include "engine/math/transform.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/units/formations/unit_formation_definition.h"
#include "game/simulations/units/strikecraft/strikecraft_kind.h"

#include <optional>
#include <vector>

namespace velk
{
    class formation_definition;
    class json_schema_property;
    class serializer;

    // The carrier part of a unit definition: the unit carries strikecraft of
    // the listed kinds in squadrons.
    struct carrier_definition
    {
        u64 base_max_squadron_capacity = 0;
        std::vector<strikecraft_kind> strikecraft_kinds;
        resource_ptr<formation_definition> launch_destination_formation;
        unit_formation_offset_definition launch_destination_formation_offset;
        // Points from which strikecraft launch; none when absent.
        std::optional<std::vector<transform>> hangar_points;
    };

    // "base_max_squadron_capacity", "strikecraft_kinds", "launch_destination_formation",
    // "launch_destination_formation_offset", "hangar_points" (optional).
    void serialize(serializer& s, carrier_definition& definition);
    // The capacity + the ordered sum of the kinds' names + the formation's
    // name + the offset + the ordered sum of the hangar points.
    u32 make_checksum(const carrier_definition& definition);
    json_schema_property make_json_schema_carrier_definition();
} // namespace velk
