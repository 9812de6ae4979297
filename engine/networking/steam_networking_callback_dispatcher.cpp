#include "engine/networking/steam_networking_callback_dispatcher.h"

#include "engine/networking/connection_status_changed_handler.h"
#include "engine/utility/assert.h"

namespace velk
{
    steam_networking_callback_dispatcher& steam_networking_callback_dispatcher::get()
    {
        static steam_networking_callback_dispatcher dispatcher;
        return dispatcher;
    }

    steam_networking_callback_dispatcher::~steam_networking_callback_dispatcher()
    {
        VELK_ASSERT(_callback_map.empty());
    }

    void steam_networking_callback_dispatcher::add_connection_status_changed_callback(
        u64 id, connection_status_changed_handler* handler, std::vector<sdk::networking_sockets::config_value>& options)
    {
        // A second registration would steal the first owner's connections.
        if (!VELK_CHECK(_callback_map.find(id) == _callback_map.end()))
        {
            return;
        }
        _callback_map.emplace(id, handler);

        sdk::networking_sockets::config_value callback;
        callback.set_ptr(sdk::networking_sockets::config_key::callback_connection_status_changed,
                         reinterpret_cast<void*>(&steam_networking_callback_dispatcher::on_connection_status_changed));
        options.push_back(callback);
        sdk::networking_sockets::config_value user_data;
        user_data.set_int64(sdk::networking_sockets::config_key::connection_user_data, static_cast<i64>(id));
        options.push_back(user_data);

        VELK_LOG("Added connection_status_changed_callback [{}]", id);
    }

    void steam_networking_callback_dispatcher::remove_connection_status_changed_callback(
        u64 id, const connection_status_changed_handler* handler)
    {
        const auto it = _callback_map.find(id);
        if (it == _callback_map.end() || it->second != handler)
        {
            return;
        }
        _callback_map.erase(it);
        VELK_LOG("Removed connection_status_changed_callback [{}]", id);
    }

    void steam_networking_callback_dispatcher::run_callbacks()
    {
        sdk::networking_sockets::sockets* const sockets = sdk::networking_sockets::get_sockets();
        if (!VELK_CHECK(sockets != nullptr))
        {
            return;
        }
        sockets->run_callbacks();
    }

    void steam_networking_callback_dispatcher::on_connection_status_changed(
        sdk::networking_sockets::connection_status_changed* status)
    {
        if (status == nullptr)
        {
            return;
        }
        steam_networking_callback_dispatcher& dispatcher = get();
        const auto it = dispatcher._callback_map.find(static_cast<u64>(status->info.user_data));
        if (it != dispatcher._callback_map.end())
        {
            it->second->on_connection_status_changed(*status);
            return;
        }
        if (status->info.state != sdk::networking_sockets::connection_state::none)
        {
            VELK_LOG("Ignoring SteamNetConnectionStatusChangedCallback_t (handler unregistered?). hConn={} ({})",
                     status->connection, status->info.user_data);
        }
    }
} // namespace velk
