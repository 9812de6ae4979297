#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"

#include <optional>
#include <utility>
#include <vector>

namespace velk
{
    class serializer;
    class unit_definition;

    // A unit that is always created, with an optional count range
    // ("count" as [min, max]).
    struct spawn_units_entry
    {
        resource_ptr<unit_definition> unit;
        std::optional<std::pair<i32, i32>> count;
    };

    // An alternative the spawner picks by weight.
    struct spawn_units_random_entry
    {
        resource_ptr<unit_definition> unit;
        f32 weight = 0.f;
    };

    // A set of units a definition asks to be created: the required units and
    // the weighted alternatives. So far what the player definition's
    // starting units read; the spawner completes it.
    struct spawn_units_definition
    {
        std::vector<spawn_units_entry> required_units;
        std::vector<spawn_units_random_entry> random_units;
    };

    bool operator==(const spawn_units_entry& a, const spawn_units_entry& b);
    bool operator==(const spawn_units_random_entry& a, const spawn_units_random_entry& b);
    bool operator==(const spawn_units_definition& a, const spawn_units_definition& b);

    void serialize(serializer& s, spawn_units_entry& entry);
    void serialize(serializer& s, spawn_units_random_entry& entry);
    // "required_units" and "random_units", each written only when not empty.
    void serialize(serializer& s, spawn_units_definition& definition);

    // The position-weighted sums over the required and the random units.
    u32 make_checksum_spawn_units_definition(const spawn_units_definition& definition);
} // namespace velk
