#include "game/simulations/commands/research_commands.h"

namespace velk
{
    // What the commands do when they execute, kept apart from their fields.
    // A body that is still empty changes nothing.

    void start_acquire_research_tier_command::execute(simulation&, player_index) {}

    void stop_acquire_research_tier_command::execute(simulation&, player_index) {}

    void start_research_command::execute(simulation&, player_index) {}

    void stop_research_command::execute(simulation&, player_index) {}

    void move_research_command::execute(simulation&, player_index) {}
} // namespace velk
