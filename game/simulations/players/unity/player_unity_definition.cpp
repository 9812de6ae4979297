#include "game/simulations/players/unity/player_unity_definition.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_unity_definition& definition)
    {
        serialize_float_with_default(s, "base_max_mana", definition.base_max_mana, 0.f);
        serialize_float_with_default(s, "base_mana_restore_rate", definition.base_mana_restore_rate, 0.f);
    }
} // namespace velk
