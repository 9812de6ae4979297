#pragma once

#include "engine/resources/resource_ptr.h"
#include "engine/utility/integer_types.h"
#include "game/simulations/abilities/ability_definition.h"

#include <optional>
#include <vector>

namespace velk
{
    class json_schema_property;
    class serializer;
    class validation_error_sink;

    // The unity part of a player definition: the player's unity mana pool
    // and its unity abilities, whose positions here are their slots.
    struct player_unity_definition
    {
        // The most unity abilities a player holds.
        static constexpr u64 max_ability_count = 5;

        f32 base_max_mana = 0.f;
        // Per second.
        f32 base_mana_restore_rate = 0.f;
        std::vector<resource_ptr<ability_definition>> abilities;

        // The slot of the ability definition, none when it is not listed.
        std::optional<u64> find_ability_slot(const ability_definition& definition) const;
    };

    // "base_max_mana" and "base_mana_restore_rate", each 0 when absent,
    // "abilities" (at most five ids, empty when absent).
    void serialize(serializer& s, player_unity_definition& definition);
    // Negative mana values; listed abilities that resolve but do not take
    // their level from unity; repeated abilities.
    void validate_player_unity_definition(const player_unity_definition& definition, validation_error_sink& errors);
    // The mana values (numbers, minimum 0) and the abilities (references to
    // the shared "ability_definition_ptr"), all three required.
    json_schema_property make_json_schema_player_unity_definition();
} // namespace velk
