#include "game/simulations/commands/structure_commands.h"

namespace velk
{
    // What the commands do when they execute, kept apart from their fields.
    // A body that is still empty changes nothing.

    void build_structure_command::execute(simulation&, player_index) {}

    void stop_build_structure_command::execute(simulation&, player_index) {}

    void move_build_structure_command::execute(simulation&, player_index) {}

    void remove_structure_command::execute(simulation&, player_index) {}

    void upgrade_planet_track_command::execute(simulation&, player_index) {}

    void stop_upgrade_planet_track_command::execute(simulation&, player_index) {}

    void move_upgrade_planet_track_command::execute(simulation&, player_index) {}

    void set_planet_structure_plate_spin_command::execute(simulation&, player_index) {}

    void stop_planet_structure_plate_spin_command::execute(simulation&, player_index) {}
} // namespace velk
