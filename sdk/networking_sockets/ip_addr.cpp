#include "sdk/networking_sockets/networking_sockets.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace velk::sdk::networking_sockets
{
    namespace ip_addr_detail
    {
        constexpr std::array<std::uint8_t, 12> ipv4_mapped_prefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

        bool parse_port(std::string_view text, std::uint16_t& port)
        {
            unsigned value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc{} || end != text.data() + text.size() || text.empty() || value > 65535)
            {
                return false;
            }
            port = static_cast<std::uint16_t>(value);
            return true;
        }
    } // namespace ip_addr_detail

    void ip_addr::clear()
    {
        ipv6.fill(0);
        port = 0;
    }

    bool ip_addr::is_all_zeros() const
    {
        for (const std::uint8_t byte : ipv6)
        {
            if (byte != 0)
            {
                return false;
            }
        }
        return true;
    }

    void ip_addr::set_ipv4(std::uint32_t ip, std::uint16_t new_port)
    {
        std::memcpy(ipv6.data(), ip_addr_detail::ipv4_mapped_prefix.data(), 12);
        ipv6[12] = static_cast<std::uint8_t>(ip >> 24);
        ipv6[13] = static_cast<std::uint8_t>(ip >> 16);
        ipv6[14] = static_cast<std::uint8_t>(ip >> 8);
        ipv6[15] = static_cast<std::uint8_t>(ip);
        port = new_port;
    }

    bool ip_addr::is_ipv4() const
    {
        return std::memcmp(ipv6.data(), ip_addr_detail::ipv4_mapped_prefix.data(), 12) == 0;
    }

    std::uint32_t ip_addr::get_ipv4() const
    {
        if (!is_ipv4())
        {
            return 0;
        }
        return (static_cast<std::uint32_t>(ipv6[12]) << 24) | (static_cast<std::uint32_t>(ipv6[13]) << 16) |
               (static_cast<std::uint32_t>(ipv6[14]) << 8) | static_cast<std::uint32_t>(ipv6[15]);
    }

    bool ip_addr::parse_string(const char* text)
    {
        clear();
        if (text == nullptr)
        {
            return false;
        }
        const std::string_view whole(text);
        std::string host;
        std::uint16_t parsed_port = 0;
        bool is_v6 = false;
        if (!whole.empty() && whole.front() == '[')
        {
            const std::size_t close = whole.find(']');
            if (close == std::string_view::npos)
            {
                return false;
            }
            host = std::string(whole.substr(1, close - 1));
            const std::string_view rest = whole.substr(close + 1);
            if (!rest.empty() && (rest.front() != ':' || !ip_addr_detail::parse_port(rest.substr(1), parsed_port)))
            {
                return false;
            }
            is_v6 = true;
        }
        else if (whole.find(':') != whole.rfind(':'))
        {
            host = std::string(whole);
            is_v6 = true;
        }
        else
        {
            const std::size_t colon = whole.find(':');
            host = std::string(whole.substr(0, colon));
            if (colon != std::string_view::npos && !ip_addr_detail::parse_port(whole.substr(colon + 1), parsed_port))
            {
                return false;
            }
        }

        if (is_v6)
        {
            in6_addr address{};
            if (inet_pton(AF_INET6, host.c_str(), &address) != 1)
            {
                return false;
            }
            std::memcpy(ipv6.data(), &address, 16);
            port = parsed_port;
            return true;
        }
        in_addr address{};
        if (inet_pton(AF_INET, host.c_str(), &address) != 1)
        {
            return false;
        }
        set_ipv4(ntohl(address.s_addr), parsed_port);
        return true;
    }

    void ip_addr::to_string(char* buffer, std::size_t buffer_size, bool with_port) const
    {
        if (buffer == nullptr || buffer_size == 0)
        {
            return;
        }
        char host[INET6_ADDRSTRLEN] = {};
        if (is_ipv4())
        {
            in_addr address{};
            address.s_addr = htonl(get_ipv4());
            inet_ntop(AF_INET, &address, host, sizeof(host));
            if (with_port)
            {
                std::snprintf(buffer, buffer_size, "%s:%u", host, static_cast<unsigned>(port));
            }
            else
            {
                std::snprintf(buffer, buffer_size, "%s", host);
            }
            return;
        }
        in6_addr address{};
        std::memcpy(&address, ipv6.data(), 16);
        inet_ntop(AF_INET6, &address, host, sizeof(host));
        if (with_port)
        {
            std::snprintf(buffer, buffer_size, "[%s]:%u", host, static_cast<unsigned>(port));
        }
        else
        {
            std::snprintf(buffer, buffer_size, "%s", host);
        }
    }
} // namespace velk::sdk::networking_sockets
