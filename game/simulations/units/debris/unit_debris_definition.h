#pragma once

#include "engine/localization/localized_text.h"
#include "engine/math/transform.h"
#include "engine/resources/resource_ptr.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class unit_definition;
    class validation_error_sink;

    // The "debris" part of a debris piece's unit definition: how long it
    // lives and how fast it drifts and spins.
    struct unit_debris_definition
    {
        float_range lifetime;
        float_range linear_speed;
        float_range angular_speed;
    };

    // "lifetime", "linear_speed", "angular_speed".
    void serialize(serializer& s, unit_debris_definition& definition);
    // The pair checksums of the three ranges.
    u32 make_checksum(const unit_debris_definition& definition);
    json_schema_property make_json_schema_unit_debris_definition();

    // A piece of debris placed where it belonged on the dead unit's hull.
    struct debris_data
    {
        resource_ptr<unit_definition> unit;
        transform basis;
    };

    // "unit", "basis".
    void serialize(serializer& s, debris_data& entry);
    // An entry of "custom_debris": reading always fills a fresh entry.
    void serialize_element(serializer& s, std::unique_ptr<debris_data>& entry);
    // 0 for none; else the unit id's text checksum + F(rotation) + F(position).
    u32 make_checksum_debris_data(const std::unique_ptr<debris_data>& entry);

    // The loot a dead unit leaves.
    struct spawn_loot
    {
        resource_ptr<unit_definition> loot_unit;
        resource_ptr<localized_text> loot_name;
        u8 loot_level = 0;
        f32 experience_given = 0.f;
        // Per asset type, the range the amount is drawn from.
        std::array<std::optional<float_range>, 3> assets;
    };

    // "loot_unit", "loot_name", "loot_level" (default 0), "experience_given",
    // "assets" (an object with the optional ranges "credits", "metal", "crystal").
    void serialize(serializer& s, spawn_loot& loot);
    // The loot unit id's text checksum + loot_level + F(experience_given) + the asset ranges.
    u32 make_checksum(const spawn_loot& loot);

    // The "spawn_debris" part of a unit definition: the wreckage a dead unit leaves.
    struct spawn_debris_definition
    {
        // Seconds after death.
        f32 spawn_debris_time = 0.f;
        std::string generic_group_name;
        // Per debris size (small, large).
        std::array<int_range, 2> generic_counts;
        std::vector<std::unique_ptr<debris_data>> custom_debris;
        std::optional<velk::spawn_loot> spawn_loot;
    };

    // "spawn_debris_time"; "generic_group_name" and "generic_counts" when the
    // group is named; "custom_debris" when not empty; "spawn_loot" when set.
    void serialize(serializer& s, spawn_debris_definition& definition);
    // F(spawn_debris_time), the group name's text checksum, the counts, the
    // custom debris and the loot.
    u32 make_checksum(const spawn_debris_definition& definition);
    json_schema_property make_json_schema_spawn_debris_definition();

    // Reports "{context}:{name} requires 'debris'" and "... requires 'physics'"
    // for each part the referenced piece lacks; an id that names no unit
    // definition is reported by the definition check instead.
    void validate_unit_debris_definition(validation_error_sink& errors, std::string_view context,
                                         const resource_ptr<unit_definition>& piece);
} // namespace velk
