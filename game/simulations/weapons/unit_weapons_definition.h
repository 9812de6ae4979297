#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/weapons/unit_weapon_definition.h"

#include <optional>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // The weapons part of a unit definition: the unit's weapon mounts and
    // which of them reaches farthest.
    struct unit_weapons_definition
    {
        std::vector<unit_weapon_definition> weapons;
        std::optional<u64> max_range_weapon_index;
    };

    // "weapons" (when not empty) and "max_range_weapon_index" (optional).
    void serialize(serializer& s, unit_weapons_definition& definition);
    // The ordered sum of the mounts' checksums + F(max_range_weapon_index) + 1 when set.
    u32 make_checksum(const unit_weapons_definition& definition);
    json_schema_property make_json_schema_unit_weapons_definition();
    // The number of mounts, every mount, and the max range index.
    void validate_unit_weapons_definition(const unit_weapons_definition& weapons, validation_error_sink& errors,
                                          const unit_definition& definition);
} // namespace velk
