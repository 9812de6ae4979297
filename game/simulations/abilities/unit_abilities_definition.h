#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/units/special_operations/special_operation_unit_kind.h"

#include <optional>
#include <vector>

namespace velk
{
    class ability_definition;
    class json_schema_property;
    class player_definition;
    class serializer;

    // One ability group of a unit definition: abilities a unit gets, for
    // owners of a player definition or units of a special operation kind
    // when the group names one.
    struct unit_abilities_definition
    {
        std::vector<resource_ptr<ability_definition>> abilities;
        resource_ptr<player_definition> required_player;
        std::optional<special_operation_unit_kind> required_special_operation_unit_kind;
    };

    // "abilities", "required_player" (left out when empty),
    // "required_special_operation_unit_kind" (optional).
    void serialize(serializer& s, unit_abilities_definition& group);
    // The ordered sum of the ability ids' text checksums + the player id's
    // and the kind name's text checksums.
    u32 make_checksum(const unit_abilities_definition& group);
    json_schema_property make_json_schema_unit_abilities_definition();
} // namespace velk
