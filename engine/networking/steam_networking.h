#pragma once

#include "sdk/networking_sockets/networking_sockets.h"

#include <string>
#include <string_view>

namespace velk
{
    // Starting and stopping the networking library and the texts of its values.
    namespace steam_networking
    {
        // Routes the library's debug output into the log (detail level Msg)
        // and starts it; a failure raises an alert and answers false, after
        // which start-up abandons and shuts down.
        bool initialize();
        void shutdown();

        // The library's debug output as a log line: levels 1 to 4 as
        // "[Bug] ...", "[Error] ...", "[Important] ...", "[Warning] ...",
        // other levels as the bare message.
        void debug_output(sdk::networking_sockets::debug_output_type type, const char* message);

        // The library's text of the address with its port.
        std::string ip_address_to_string(const sdk::networking_sockets::ip_addr& address);
    } // namespace steam_networking

    // "None", "Connecting", ...; the library's internal states give "???",
    // any other value the empty text.
    std::string_view to_string(sdk::networking_sockets::connection_state state);
} // namespace velk
