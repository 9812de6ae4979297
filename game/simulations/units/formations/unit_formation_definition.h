#pragma once

#include "engine/utility/integer_types.h"

#include <array>

namespace velk
{
    class json_schema_property;
    class serializer;

    // Where a unit's slot lies in a formation: its rank and its group.
    struct unit_formation_offset_definition
    {
        u64 rank = 0;
        u64 group = 0;

        friend bool operator==(const unit_formation_offset_definition&,
                               const unit_formation_offset_definition&) = default;
    };

    // "rank" and "group".
    void serialize(serializer& s, unit_formation_offset_definition& offset);
    // F(rank) + F(group), each as four 16-bit words.
    u32 make_checksum(const unit_formation_offset_definition& offset);
    json_schema_property make_json_schema_unit_formation_offset_definition();

    // The "formation" part of a unit definition: how strongly the unit wants
    // to lead, and its slot in each kind of formation (ships and structures,
    // strikecraft only).
    struct unit_formation_definition
    {
        i32 leader_priority = 0;
        std::array<unit_formation_offset_definition, 2> offsets_per_formation_type;
    };

    // "leader_priority" and "offsets_per_formation_type", an object with
    // "ships_and_structures" and "strikecraft_only".
    void serialize(serializer& s, unit_formation_definition& formation);
    // The bits of the leader priority plus the ordered sum of the two offsets' checksums.
    u32 make_checksum(const unit_formation_definition& formation);
    json_schema_property make_json_schema_unit_formation_definition();
} // namespace velk
