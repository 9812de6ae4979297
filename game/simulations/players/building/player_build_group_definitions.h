#pragma once

#include "engine/localization/localized_text.h"
#include "engine/resources/resource_ptr.h"
#include "engine/strings/hashed_string.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/units/structures/structure_slot_type.h"

#include <optional>

namespace velk
{
    class serializer;

    // A column group of build buttons: units whose build group id matches.
    struct player_unit_build_group_definition
    {
        hashed_string id;
        resource_ptr<localized_text> name;
        i32 column_count = 0;
    };

    // "id", "name", "column_count".
    void serialize(serializer& s, player_unit_build_group_definition& group);

    // A column group of structure build buttons, optionally of one slot type.
    struct player_structure_build_group_definition
    {
        hashed_string id;
        resource_ptr<localized_text> name;
        i32 column_count = 0;
        std::optional<velk::structure_slot_type> structure_slot_type;
    };

    // "id", "name", "column_count", "structure_slot_type" (by name, only when set).
    void serialize(serializer& s, player_structure_build_group_definition& group);
} // namespace velk
