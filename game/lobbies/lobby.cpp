#include "game/lobbies/lobby.h"

#include "engine/serialization/serialize.h"

#include <fmt/format.h>

namespace velk
{
    void serialize(serializer& s, player_slot& slot)
    {
        u32 status = static_cast<u32>(slot.status);
        serialize(s, "status", status);
        if (s.is_reading())
        {
            if (status <= static_cast<u32>(player_slot_status::ai))
            {
                slot.status = static_cast<player_slot_status>(status);
            }
            else
            {
                s.get_reader().add_error(fmt::format("enum out of range. key=status value={}", status));
            }
        }
        serialize_raw_id(s, "team_index", slot.team_index);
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
