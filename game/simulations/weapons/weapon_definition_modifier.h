#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/modifiers/modifier_value_behavior.h"
#include "game/simulations/weapons/weapon_modifier_type.h"

namespace velk
{
    class serializer;

    // One modifier of a weapon definition, applied while the owner meets the
    // research prerequisites.
    struct weapon_definition_modifier
    {
        weapon_modifier_type modifier_type = weapon_modifier_type::damage;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        f32 value = 0.f;
        research_prerequisites prerequisites;
    };

    // "modifier_type", "value_behavior", "value", "prerequisites".
    void serialize(serializer& s, weapon_definition_modifier& modifier);
    // The type, the behaviour, F(value) and the prerequisites' checksum.
    u32 make_checksum(const weapon_definition_modifier& modifier);
} // namespace velk
