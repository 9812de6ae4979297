#include "game/lobbies/lobby.h"

#include "engine/resources/serialize_resource_ptr.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_with_default.h"
#include "engine/strings/win32_marshal_string.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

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
        serialize_bool_with_default(s, "is_random_pick", slot.pick.is_random, false);
        serialize_resource_ptr_with_default(s, "player_definition", slot.pick.definition, "");
        serialize_with_default(s, "visuals", slot.visuals, playable_player_visuals_state{});
    }

    std::string to_string(const player_slot& slot)
    {
        constexpr std::array<std::string_view, 4> status_names = {"open", "closed", "human", "ai"};
        const auto status = static_cast<std::size_t>(slot.status);
        return fmt::format("{} name='{}' pick={} team={} ai={}/{}",
                           status < status_names.size() ? status_names[status] : std::string_view("???"),
                           wide_to_utf8_string(slot.name),
                           slot.pick.is_random ? std::string("random") : slot.pick.definition.get_id().get_text(),
                           slot.team_index.has_value() ? fmt::format("{}", slot.team_index.value()) : "none",
                           slot.ai_difficulty, slot.ai_behavior);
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
