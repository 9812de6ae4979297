#include "game/packets/connection_statistics.h"

#include "engine/serialization/serialize.h"
#include "sdk/networking_sockets/networking_sockets.h"

namespace velk
{
    void serialize(serializer& s, connection_statistics& statistics)
    {
        serialize_optional(s, "last_acked_tick", statistics.tick);
        serialize(s, "ping", statistics.ping);
        serialize(s, "local_quality", statistics.local_quality);
        serialize(s, "remote_quality", statistics.remote_quality);
        serialize(s, "out_bytes_per_sec", statistics.out_bytes_per_sec);
        serialize(s, "out_packets_per_sec", statistics.out_packets_per_sec);
        serialize(s, "in_bytes_per_sec", statistics.in_bytes_per_sec);
        serialize(s, "in_packets_per_sec", statistics.in_packets_per_sec);
        serialize(s, "queue_time_ms", statistics.queue_time_ms);
    }

    void fill_connection_statistics(u32 connection, connection_statistics& statistics)
    {
        sdk::networking_sockets::connection_real_time_status status{};
        if (sdk::networking_sockets::sockets* sockets = sdk::networking_sockets::get_sockets())
        {
            // The result is not examined: a failed call leaves the zeros.
            sockets->get_connection_real_time_status(connection, &status, 0, nullptr);
        }
        statistics.ping = status.ping;
        statistics.local_quality = status.connection_quality_local;
        statistics.remote_quality = status.connection_quality_remote;
        statistics.out_bytes_per_sec = status.out_bytes_per_sec;
        statistics.out_packets_per_sec = status.out_packets_per_sec;
        statistics.in_bytes_per_sec = status.in_bytes_per_sec;
        statistics.in_packets_per_sec = status.in_packets_per_sec;
        statistics.queue_time_ms = static_cast<f32>(status.queue_time_usec) / 1000.0f;
    }
} // namespace velk
