#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/player_index.h"

namespace velk
{
    class serializer;

    // Who a chat message or a ping is meant for.
    enum class player_communication_destination_type : u32
    {
        all = 0,
        allies = 1,
        player = 2,
        count = 3,
    };

    struct player_communication_destination
    {
        player_communication_destination_type type = player_communication_destination_type::all;
        // The receiver when the type is player.
        velk::player_index player_index;

        friend bool operator==(const player_communication_destination&,
                               const player_communication_destination&) = default;
    };

    // "type" as a 32-bit number (3 or more read back is out of range),
    // "player_index".
    void serialize(serializer& s, player_communication_destination& destination);
} // namespace velk
