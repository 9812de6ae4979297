#pragma once

#include "sdk/networking_sockets/networking_sockets.h"

namespace velk
{
    // What the client and server networking implement to hear of their
    // connections' state changes.
    class connection_status_changed_handler
    {
      public:
        virtual ~connection_status_changed_handler() = default;
        virtual void on_connection_status_changed(const sdk::networking_sockets::connection_status_changed& status) = 0;
    };
} // namespace velk
