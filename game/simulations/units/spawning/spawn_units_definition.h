#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/float_range.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/formations/formation_type.h"

#include <optional>
#include <string>
#include <vector>

namespace velk
{
    class ability_definition;
    class json_schema_property;
    class pre_load_entity_definition_params;
    class serializer;
    class unit_definition;
    class unit_item_definition;
    class validation_error_sink;

    // What a created unit is given beyond its definition.
    struct spawn_unit_options
    {
        // 255: none.
        u8 level = 255;
        // All ones: none.
        u32 forced_strikecraft_index = 4294967295u;
        bool is_temporary_ruler_ship = false;
        resource_ptr<ability_definition> forced_leveled_up_ability;
        std::vector<resource_ptr<unit_item_definition>> items;
    };

    // A unit that is always created, with optional options and count range.
    struct spawn_units_entry
    {
        resource_ptr<unit_definition> unit;
        std::optional<spawn_unit_options> options;
        std::optional<int_range> count;
    };

    // An alternative the spawner picks by weight.
    struct spawn_units_random_entry
    {
        resource_ptr<unit_definition> unit;
        std::optional<spawn_unit_options> options;
        f32 weight = 0.f;
    };

    // A set of units a definition asks to be created: the required units,
    // the weighted alternatives and the formation type they take.
    struct spawn_units_definition
    {
        std::vector<spawn_units_entry> required_units;
        std::vector<spawn_units_random_entry> random_units;
        // The sum of the random entries' weights, set when read.
        std::optional<f32> total_random_weight;
        velk::formation_type formation_type = velk::formation_type::ships_and_structures;

        // Every entry's unit needs a build part with a supply cost above 0;
        // an entry whose unit names no definition is reported and skipped.
        void validate(validation_error_sink& errors) const;
        // Pre-loads the unit definitions of the required, then the random
        // entries; an entry whose unit names no definition is skipped.
        void pre_load(pre_load_entity_definition_params& params) const;
        // "{ required_units=... }" with the required entries' texts.
        std::string to_string() const;
    };

    bool operator==(const spawn_unit_options& a, const spawn_unit_options& b);
    bool operator==(const spawn_units_entry& a, const spawn_units_entry& b);
    bool operator==(const spawn_units_random_entry& a, const spawn_units_random_entry& b);
    // The lists only: the formation type and the total weight take no part.
    bool operator==(const spawn_units_definition& a, const spawn_units_definition& b);

    // "level", "forced_strikecraft_index", "is_temporary_ruler_ship",
    // "forced_leveled_up_ability", "items", each left out at its default.
    void serialize(serializer& s, spawn_unit_options& options);
    // "unit", "options" (when present), "count" (when present, [min, max]).
    void serialize(serializer& s, spawn_units_entry& entry);
    // "unit", "options" (when present), "weight".
    void serialize(serializer& s, spawn_units_random_entry& entry);
    // "required_units" and "random_units" (each when not empty),
    // "formation_type" (when not ships_and_structures).
    void serialize(serializer& s, spawn_units_definition& definition);

    // level + strikecraft index + b(temporary ruler ship) + the ability id's
    // text checksum + the items' position-weighted id checksums; 0 absent.
    u32 make_checksum(const std::optional<spawn_unit_options>& options);
    u32 make_checksum(const spawn_units_entry& entry);
    u32 make_checksum(const spawn_units_random_entry& entry);
    // The position-weighted entry checksums of both lists plus the formation
    // type's value.
    u32 make_checksum_spawn_units_definition(const spawn_units_definition& definition);

    // "level={}" and "strikecraft={}" when set, joined by ",".
    std::string spawn_unit_options_to_string(const spawn_unit_options& options);
    // The unit id, "(options)" when present, " x count" when present.
    std::string to_string(const spawn_units_entry& entry);

    json_schema_property make_json_schema_spawn_unit_options();
    json_schema_property make_json_schema_spawn_units_entry();
    json_schema_property make_json_schema_spawn_units_random_entry();
    json_schema_property make_json_schema_spawn_units_definition();
} // namespace velk
