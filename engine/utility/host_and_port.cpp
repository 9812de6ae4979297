#include "engine/utility/host_and_port.h"

#include <charconv>

namespace velk
{
    std::optional<host_and_port> parse_host_and_port(std::string_view text)
    {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos)
        {
            return std::nullopt;
        }
        const std::string_view port_text = text.substr(colon + 1);
        if (port_text.empty() || port_text.front() < '0' || port_text.front() > '9')
        {
            return std::nullopt;
        }
        u16 port = 0;
        const std::from_chars_result result =
            std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
        if (result.ec != std::errc{} || port == network_port::invalid_value)
        {
            return std::nullopt;
        }
        return host_and_port{std::string(text.substr(0, colon)), network_port(port)};
    }
} // namespace velk
