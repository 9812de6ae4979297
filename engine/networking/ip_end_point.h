#pragma once

#include "engine/utility/host_and_port.h"

#include <string>

namespace velk
{
    // A game server's address: a host text and a port, 65535 (no value)
    // meaning no port.
    using ip_end_point = host_and_port;

    // "host:port", with "none" in the port's place when there is no port.
    std::string to_string(const ip_end_point& end_point);
} // namespace velk
