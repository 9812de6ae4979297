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
            using sdk::networking_sockets::debug_output_type;
            const char* const text = message != nullptr ? message : "";
            switch (type)
            {
            case debug_output_type::bug:
                VELK_LOG("[{}] {}", "Bug", text);
                break;
            case debug_output_type::error:
                VELK_LOG("[{}] {}", "Error", text);
                break;
            case debug_output_type::important:
                VELK_LOG("[{}] {}", "Important", text);
                break;
            case debug_output_type::warning:
                VELK_LOG("[{}] {}", "Warning", text);
                break;
            default:
                VELK_LOG("{}", text);
                break;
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
