#pragma once

#include "game/simulations/commands/command.h"
#include "game/simulations/players/player_index.h"
#include "game/simulations/time/simulation_tick.h"

namespace velk
{
    class serializer;

    // One command scheduled for one tick on behalf of one player: the unit of
    // the lockstep protocol. The command's id is its own, written beside it.
    struct command_frame
    {
        // The tick at whose start the command runs.
        simulation_tick execute_tick;
        // The player the command runs for (the sender's slot).
        velk::player_index player_index;
        // Empty only while the frame is being read or after it was moved from.
        command_ptr command;
    };

    // One frame as an object: "execute_tick", "player_index" (left out
    // without one), "command_id" and "command" (the command's fields).
    //
    // Frames come from peers and files. Reading needs an empty frame; a frame
    // without an execute tick or with a command id outside 0 to 72 is a
    // reader error and gets no command, so the owner sees the errors and
    // rejects the data before queuing anything. Writing needs a command.
    void serialize(serializer& s, command_frame& frame);

    // Makes the destination (which holds no command) an independent copy of
    // the source, command included, by writing the source to a binary buffer
    // ("command_copy", version 0, 1024 bytes reserved) and reading it back.
    // The command's serialized size is not copied.
    void copy(const command_frame& source, command_frame& destination);
} // namespace velk
