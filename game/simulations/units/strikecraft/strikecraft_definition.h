#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/formations/unit_formation_definition.h"
#include "game/simulations/units/strikecraft/strikecraft_kind.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // The strikecraft part of a unit definition: the unit is a strikecraft of
    // a kind, built in squadrons of a size into carrier slots.
    struct strikecraft_definition
    {
        strikecraft_kind kind;
        // Seconds.
        f32 build_time = 0.f;
        u64 squadron_size = 0;
        unit_formation_offset_definition launch_destination_formation_offset;
    };

    // "kind", "build_time", "squadron_size", "launch_destination_formation_offset".
    void serialize(serializer& s, strikecraft_definition& definition);
    // The kind's text checksum + F(build_time) + F of the squadron size, the
    // offset's rank and its group.
    u32 make_checksum(const strikecraft_definition& definition);
    // The four properties, all required.
    json_schema_property make_json_schema_strikecraft_definition();
} // namespace velk
