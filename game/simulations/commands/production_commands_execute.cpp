#include "game/simulations/commands/production_commands.h"

namespace velk
{
    // What the commands do when they execute, kept apart from their fields.
    // A body that is still empty changes nothing.

    void build_unit_command::execute(simulation&, player_index) {}

    void stop_build_unit_command::execute(simulation&, player_index) {}

    void move_build_unit_command::execute(simulation&, player_index) {}

    void build_exotic_command::execute(simulation&, player_index) {}

    void stop_build_exotic_command::execute(simulation&, player_index) {}

    void move_build_exotic_command::execute(simulation&, player_index) {}

    void change_carrier_strikecraft_count_command::execute(simulation&, player_index) {}

    void set_unit_factory_deliverable_destination_command::execute(simulation&, player_index) {}
} // namespace velk
