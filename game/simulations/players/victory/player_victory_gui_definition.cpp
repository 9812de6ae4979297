#include "game/simulations/players/victory/player_victory_gui_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_victory_gui_definition& definition)
    {
        serialize_optional_vector(s, "types", definition.types);
    }
} // namespace velk
