#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/time/simulation_tick.h"

#include <optional>

namespace velk
{
    class serializer;

    // What the networking objects keep about a connection's health.
    struct connection_statistics
    {
        // On the server the connection's last acknowledged tick; on the
        // client how many ticks it is behind the server.
        std::optional<simulation_tick> tick;
        i32 ping = 0;
        f32 local_quality = 0.0f;
        f32 remote_quality = 0.0f;
        f32 out_bytes_per_sec = 0.0f;
        f32 out_packets_per_sec = 0.0f;
        f32 in_bytes_per_sec = 0.0f;
        f32 in_packets_per_sec = 0.0f;
        f32 queue_time_ms = 0.0f;
    };

    void serialize(serializer& s, connection_statistics& statistics);

    // Fills everything but the tick from the library's real-time status of
    // the connection; a failed status call leaves zeros.
    void fill_connection_statistics(u32 connection, connection_statistics& statistics);
} // namespace velk
