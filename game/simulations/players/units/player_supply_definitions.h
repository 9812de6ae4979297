#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/research/research_prerequisites.h"

#include <vector>

namespace velk
{
    class serializer;

    // A supply level a player reaches once it meets the prerequisites.
    struct player_max_supply_level_definition
    {
        i32 max_supply = 0;
        research_prerequisites prerequisites;
    };

    void serialize(serializer& s, player_max_supply_level_definition& level);

    // The "max_supply" part of a player definition: its supply levels.
    struct player_max_supply_definition
    {
        std::vector<player_max_supply_level_definition> levels;
    };

    void serialize(serializer& s, player_max_supply_definition& definition);

    // The experience new units start with once the prerequisites are met.
    struct player_unit_starting_experience_level_definition
    {
        f32 starting_experience = 0.f;
        research_prerequisites prerequisites;
    };

    void serialize(serializer& s, player_unit_starting_experience_level_definition& level);

    // The "unit_starting_experience" part of a player definition.
    struct player_unit_starting_experience_definition
    {
        std::vector<player_unit_starting_experience_level_definition> levels;
    };

    void serialize(serializer& s, player_unit_starting_experience_definition& definition);
} // namespace velk
