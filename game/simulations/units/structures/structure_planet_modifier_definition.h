#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/planets/planet_modifier_type.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/modifiers/modifier_value_behavior.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // One modifier a structure applies to its planet while the owner meets
    // the research prerequisites.
    struct structure_planet_modifier_definition
    {
        planet_modifier_type modifier_type = planet_modifier_type::max_civilian_structure_slots;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        f32 value = 0.f;
        research_prerequisites prerequisites;
    };

    // "modifier_type", "value_behavior", "value", "prerequisites".
    void serialize(serializer& s, structure_planet_modifier_definition& modifier);
    // The type, the behaviour, F(value) and the prerequisites' checksum.
    u32 make_checksum(const structure_planet_modifier_definition& modifier);
    json_schema_property make_json_schema_structure_planet_modifier_definition();
} // namespace velk
