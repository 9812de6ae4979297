#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_prerequisites.h"
#include "game/simulations/units/modifiers/modifier_value_behavior.h"
#include "game/simulations/units/modifiers/unit_modifier_type.h"

namespace velk
{
    class json_schema_property;
    class serializer;

    // One modifier a unit definition applies to its units while the owner
    // meets the research prerequisites.
    struct unit_modifier_definition
    {
        unit_modifier_type modifier_type = unit_modifier_type::ability_cooldown_duration;
        modifier_value_behavior value_behavior = modifier_value_behavior::additive;
        f32 value = 0.f;
        research_prerequisites prerequisites;
        bool is_pseudo_positive_buff = false;
    };

    // "modifier_type", "value_behavior", "value", "prerequisites",
    // "is_pseudo_positive_buff" (left out when false).
    void serialize(serializer& s, unit_modifier_definition& modifier);
    // The type, the behaviour, F(value), the prerequisites' checksum and 1
    // when it is a pseudo positive buff.
    u32 make_checksum(const unit_modifier_definition& modifier);
    json_schema_property make_json_schema_unit_modifier_definition();
} // namespace velk
