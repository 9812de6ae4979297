#pragma once

#include "game/simulations/commands/command_id.h"

namespace velk
{
    // Whether only the game server makes commands of the id: the human
    // state of a player (connections are the server's to know) and the
    // report of a sync error (the server compares the checksums).
    bool is_server_only_command(command_id id);

    // Whether the game server accepts a command of the id from a client:
    // never one the server alone makes, a debug action only in a game that
    // allows debug actions, and no id outside the commands.
    bool can_client_send_command(command_id id, bool are_debug_actions_allowed);
} // namespace velk
