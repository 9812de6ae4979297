#include "game/simulations/players/victory/player_victory_state.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_victory_state& state)
    {
        serialize(s, "value", state.value);
        serialize(s, "won", state.won);
        serialize(s, "detail", state.detail);
    }
} // namespace velk
