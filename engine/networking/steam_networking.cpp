#include "engine/networking/steam_networking.h"

#include "engine/utility/assert.h"

namespace velk
{
    namespace steam_networking
    {
        bool initialize()
        {
            sdk::networking_sockets::get_utils()->set_debug_output_function(
                sdk::networking_sockets::debug_output_type::msg, &debug_output);
            char error_text[1024] = {};
            if (!sdk::networking_sockets::init(nullptr, error_text))
            {
                VELK_ALERT("GameNetworkingSockets_Init failed. {}", error_text);
                return false;
            }
            return true;
        }

        void shutdown()
        {
            sdk::networking_sockets::kill();
        }

        void debug_output(sdk::networking_sockets::debug_output_type type, const char* message)
        {
            // Levels 1 to 4 carry their name; the others are plain messages.
            constexpr const char* level_names[] = {"Bug", "Error", "Important", "Warning"};
            const char* const text = message != nullptr ? message : "";
            const auto level = static_cast<int>(type);
            if (level >= 1 && level <= 4)
            {
                VELK_LOG("[{}] {}", level_names[level - 1], text);
            }
            else
            {
                VELK_LOG("{}", text);
            }
        }

        std::string ip_address_to_string(const sdk::networking_sockets::ip_addr& address)
        {
            char text[256] = {};
            address.to_string(text, sizeof(text), true);
            return text;
        }
    } // namespace steam_networking

    std::string_view to_string(sdk::networking_sockets::connection_state state)
    {
        using sdk::networking_sockets::connection_state;
        switch (state)
        {
        case connection_state::none:
            return "None";
        case connection_state::connecting:
            return "Connecting";
        case connection_state::finding_route:
            return "FindingRoute";
        case connection_state::connected:
            return "Connected";
        case connection_state::closed_by_peer:
            return "ClosedByPeer";
        case connection_state::problem_detected_locally:
            return "ProblemDetectedLocally";
        case connection_state::fin_wait:
        case connection_state::linger:
        case connection_state::dead:
        case connection_state::force_32_bit:
            return "???";
        }
        return {};
    }
} // namespace velk
