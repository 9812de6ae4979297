#include "game/simulations/players/units/player_supply_definitions.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_max_supply_level_definition& level)
    {
        serialize(s, "max_supply", level.max_supply);
        serialize(s, "prerequisites", level.prerequisites);
    }

    void serialize(serializer& s, player_max_supply_definition& definition)
    {
        serialize_optional_vector(s, "levels", definition.levels);
    }

    void serialize(serializer& s, player_unit_starting_experience_level_definition& level)
    {
        serialize(s, "starting_experience", level.starting_experience);
        serialize(s, "prerequisites", level.prerequisites);
    }

    void serialize(serializer& s, player_unit_starting_experience_definition& definition)
    {
        serialize_optional_vector(s, "levels", definition.levels);
    }
} // namespace velk
