#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_prerequisites.h"

#include <string_view>

namespace velk
{
    class json_schema_property;
    class serializer;

    // What unlocks a unit stage.
    enum class unit_stage_requirements_type : u32
    {
        none = 0,
        research_prerequisites = 1,
        count = 2,
    };

    // The value's name; the count asserts and gives "???", any other value
    // the empty text.
    std::string_view to_string(unit_stage_requirements_type value);

    // What a player needs for a stage: nothing, or research.
    struct unit_stage_requirements
    {
        unit_stage_requirements_type requirements_type = unit_stage_requirements_type::none;
        // Meaningful only for research_prerequisites.
        research_prerequisites prerequisites;

        friend bool operator==(const unit_stage_requirements&, const unit_stage_requirements&) = default;
    };

    // "requirements_type", then "prerequisites" only for research_prerequisites.
    void serialize(serializer& s, unit_stage_requirements& requirements);

    // "requirements_type" (enum of the two names) and "prerequisites".
    json_schema_property make_json_schema_unit_stage_requirements();
} // namespace velk
