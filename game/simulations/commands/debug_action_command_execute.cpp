#include "game/simulations/commands/debug_action_command.h"

namespace velk
{
    // What the debug actions do when they execute, kept apart from their
    // fields. While the body is empty a debug action changes nothing.
    void debug_action_command::execute(simulation&, velk::player_index) {}
} // namespace velk
