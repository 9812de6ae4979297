#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"

#include <optional>
#include <string>
#include <string_view>

namespace velk
{
    struct network_port_tag;
    // A network port; 65535 is reserved as "no port".
    using network_port = named_integral<u16, network_port_tag>;

    struct host_and_port
    {
        std::string host;
        network_port port;

        friend bool operator==(const host_and_port&, const host_and_port&) = default;
    };

    // Reads "host:port". The host is taken as it stands; the port is the
    // decimal number at the start of the text after the colon (what follows
    // the digits is ignored). No colon or more than one, a port that does not
    // start with a digit, and a port of 65535 or more give no value.
    std::optional<host_and_port> parse_host_and_port(std::string_view text);
} // namespace velk
