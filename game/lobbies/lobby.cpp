#include "game/lobbies/lobby.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, player_slot& slot)
    {
        serialize(s, "name", slot.name);
        serialize(s, "ai_difficulty", slot.ai_difficulty);
        serialize(s, "ai_behavior", slot.ai_behavior);
        serialize_optional(s, "connection_id", slot.connection_id);
    }

    void serialize_lobby_player_slots(serializer& s, std::string_view key, lobby_player_slots& slots)
    {
        serialize(s, key, slots);
    }

    void serialize(serializer& s, lobby& lobby)
    {
        serialize(s, "simulation_options", lobby.options);
    }
} // namespace velk
