#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/checksums/simulation_checksum.h"
#include "game/simulations/checksums/simulation_checksum_snapshot.h"
#include "game/simulations/entities/entity.h"
#include "game/simulations/players/player_communication_destination.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/time/simulation_tick.h"
#include "game/simulations/units/unit_ping_type.h"

#include <string>

namespace velk
{
    class serializer;

    // One unit of a recorded checksum: "id", "full_checksum",
    // "physics_checksum".
    void serialize(serializer& s, simulation_checksum_snapshot_entry& entry);

    // A periodic checksum as the recorder stored it, with the per-unit
    // checksums of its tick (none when the snapshot quality was none).
    struct recorded_checksum
    {
        simulation_tick tick;
        simulation_checksum checksum;
        simulation_checksum_snapshot snapshot;
    };

    // "tick", "checksum", "snapshot" (an object whose "units" holds one
    // {"id", "full_checksum", "physics_checksum"} per unit).
    void serialize(serializer& s, recorded_checksum& record);

    // A chat message as it arrived during the game.
    struct recorded_chat_message
    {
        // The tick at which it arrived.
        simulation_tick tick;
        player_index sender_player_index;
        player_communication_destination destination;
        // UTF-8.
        std::string message;
    };

    // "tick", "sender_player_index", "destination", "message".
    void serialize(serializer& s, recorded_chat_message& record);

    // A ping on a unit as it arrived during the game.
    struct recorded_ping
    {
        simulation_tick tick;
        player_index sender_player_index;
        player_communication_destination destination;
        unit_ping_type ping_type = unit_ping_type::attention;
        entity_id unit_id;
    };

    // "tick", "sender_player_index", "destination", "ping_type" (a 32-bit
    // number, 3 or more read back is out of range), "unit_id".
    void serialize(serializer& s, recorded_ping& record);
} // namespace velk
