#include "game/simulations/players/ai/player_ai_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_ai_definition& definition)
    {
        serialize_optional_vector(s, "ai_names", definition.ai_names);
    }
} // namespace velk
