#pragma once

#include "engine/utility/integer_types.h"

#include <fmt/format.h>

#include <string>

namespace velk
{
    // Counts the received messages and parts that were refused: data from a
    // peer is never trusted, and a refusal is a warning, never an assertion.
    struct packet_drop_counter
    {
        u64 count = 0;
    };

    // Logs "WARNING: dropped received packet data: <reason>" and counts it.
    void drop_packet_data(packet_drop_counter& counter, const std::string& reason);
} // namespace velk
