#pragma once

#include "game/simulations/options/simulation_options.h"
#include "game/simulations/player_slot.h"

#include <array>
#include <string>

namespace velk
{
    class serializer;

    // The seats of a lobby, one per playable player index; an empty name is
    // an open seat.
    inline constexpr std::size_t lobby_player_slot_count = 10;
    using lobby_player_slots = std::array<player_slot, lobby_player_slot_count>;

    // The lobby a game was started from. So far the options its players
    // agreed on; the lobby model completes it.
    struct lobby
    {
        simulation_options options;
    };

    // "status" (a number; above ai is a reader error), "team_index", "name",
    // "ai_difficulty", "ai_behavior", "connection_id" (optional), then
    // "is_random_pick" (left out when false), "player_definition" (the picked
    // faction's id, left out when empty) and "visuals" (left out when every
    // field is 0), so that a game started again from its setup makes the
    // same players.
    void serialize(serializer& s, player_slot& slot);
    // The seat in one line for the audit log: its status, name, pick, team,
    // computer player difficulty and behaviour.
    std::string to_string(const player_slot& slot);
    // Ten slot objects as a fixed-size array under the key.
    void serialize_lobby_player_slots(serializer& s, std::string_view key, lobby_player_slots& slots);
    // "simulation_options".
    void serialize(serializer& s, lobby& lobby);
} // namespace velk
