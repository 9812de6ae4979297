#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_modifier_type.h"
#include "game/simulations/units/modifiers/modifier_value_behavior.h"

#include <string>

namespace velk
{
    class serializer;

    // A modifier a buff applies to the planet it lives on: the amount is
    // the named action value, evaluated with the buff's parameters.
    struct buff_planet_modifier
    {
        planet_modifier_type modifier_type = planet_modifier_type::count;
        modifier_value_behavior value_behavior = modifier_value_behavior::count;
        std::string value_id;
    };

    // "modifier_type", "value_behavior", "value_id".
    void serialize(serializer& s, buff_planet_modifier& modifier);

    // A buff's planet modifier: either the id of one declared in the action
    // data source or, with an empty id, the modifier itself. An entry naming
    // an id keeps the inline defaults (no valid type).
    struct buff_planet_modifier_entry
    {
        std::string buff_planet_modifier_id;
        buff_planet_modifier modifier;
    };

    // "buff_planet_modifier_id" (left out when empty); only without an id
    // the inline modifier's keys follow in the same object.
    void serialize(serializer& s, buff_planet_modifier_entry& entry);
    // The text checksum of the id; without one the type + the behaviour +
    // the text checksum of the value id.
    u32 make_checksum(const buff_planet_modifier_entry& entry);
    u32 make_checksum(const buff_planet_modifier& modifier);
} // namespace velk
