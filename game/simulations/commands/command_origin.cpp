#include "game/simulations/commands/command_origin.h"

namespace velk
{
    bool is_server_only_command(command_id id)
    {
        return id == command_id::set_player_human_state || id == command_id::sync_error_detected;
    }

    bool can_client_send_command(command_id id, bool are_debug_actions_allowed)
    {
        if (static_cast<u32>(id) >= static_cast<u32>(command_id::count) || is_server_only_command(id))
        {
            return false;
        }
        return id != command_id::debug_action || are_debug_actions_allowed;
    }
} // namespace velk
