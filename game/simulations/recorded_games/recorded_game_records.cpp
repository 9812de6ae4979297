#include "game/simulations/recorded_games/recorded_game_records.h"

#include "engine/serialization/serialize.h"

namespace velk
{
    void serialize(serializer& s, simulation_checksum_snapshot_entry& entry)
    {
        serialize_raw_id(s, "id", entry.unit_id);
        serialize(s, "full_checksum", entry.f);
        serialize(s, "physics_checksum", entry.p);
    }

    void serialize(serializer& s, recorded_checksum& record)
    {
        serialize_raw_id(s, "tick", record.tick);
        serialize_object(s, "checksum", record.checksum);
        begin_object(s, "snapshot");
        serialize_vector(s, "units", record.snapshot.entries);
        end_object(s);
    }

    void serialize(serializer& s, recorded_chat_message& record)
    {
        serialize_raw_id(s, "tick", record.tick);
        serialize_raw_id(s, "sender_player_index", record.sender_player_index);
        serialize_object(s, "destination", record.destination);
        serialize(s, "message", record.message);
    }

    void serialize(serializer& s, recorded_ping& record)
    {
        serialize_raw_id(s, "tick", record.tick);
        serialize_raw_id(s, "sender_player_index", record.sender_player_index);
        serialize_object(s, "destination", record.destination);
        serialize_enum_by_value(s, "ping_type", record.ping_type);
        serialize_raw_id(s, "unit_id", record.unit_id);
    }
} // namespace velk
