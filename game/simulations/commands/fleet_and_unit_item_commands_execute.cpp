#include "game/simulations/commands/fleet_and_unit_item_commands.h"

namespace velk
{
    // What the commands do when they execute, kept apart from their fields.
    // A body that is still empty changes nothing.

    void create_fleet_command::execute(simulation&, player_index) {}

    void delete_fleet_command::execute(simulation&, player_index) {}

    void join_fleet_command::execute(simulation&, player_index) {}

    void leave_fleet_command::execute(simulation&, player_index) {}

    void purchase_unit_item_command::execute(simulation&, player_index) {}

    void move_unit_item_command::execute(simulation&, player_index) {}

    void remove_unit_item_command::execute(simulation&, player_index) {}
} // namespace velk
