#pragma once

#include "engine/utility/integer_types.h"
#include "sdk/networking_sockets/networking_sockets.h"

#include <unordered_map>
#include <vector>

namespace velk
{
    class connection_status_changed_handler;

    // The process-wide table that routes the networking library's
    // connection-status callbacks to the object that owns the connection,
    // found by the connection's user data. Main thread only.
    class steam_networking_callback_dispatcher
    {
      public:
        // Created on first use; lives until the process ends.
        static steam_networking_callback_dispatcher& get();

        ~steam_networking_callback_dispatcher();

        steam_networking_callback_dispatcher(const steam_networking_callback_dispatcher&) = delete;
        steam_networking_callback_dispatcher& operator=(const steam_networking_callback_dispatcher&) = delete;

        // Maps the id to the handler and appends to the caller's configuration
        // values the status callback and the id as user data, so that every
        // connection made with them reports here. The id must be new.
        void add_connection_status_changed_callback(u64 id, connection_status_changed_handler* handler,
                                                    std::vector<sdk::networking_sockets::config_value>& options);
        // Removes the id only when it maps to this handler.
        void remove_connection_status_changed_callback(u64 id, const connection_status_changed_handler* handler);

        // Lets the library run its pending callbacks.
        void run_callbacks();

        // The library's callback.
        static void on_connection_status_changed(sdk::networking_sockets::connection_status_changed* status);

      private:
        steam_networking_callback_dispatcher() = default;

        std::unordered_map<u64, connection_status_changed_handler*> _callback_map;
    };
} // namespace velk
