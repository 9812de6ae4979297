#pragma once

#include "engine/resources/resource_ptr.h"
#include "game/simulations/actions/action_tooltip_line.h"

#include <vector>

namespace velk
{
    class ability_definition;
    class serializer;

    // Tooltip lines a unit item adds to an ability of the unit that holds it.
    struct unit_item_owner_ability_tooltip_definition
    {
        resource_ptr<ability_definition> ability;
        std::vector<action_tooltip_line> tooltip_lines;
    };

    // "ability", "tooltip_lines".
    void serialize(serializer& s, unit_item_owner_ability_tooltip_definition& definition);
} // namespace velk
