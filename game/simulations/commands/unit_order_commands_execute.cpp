#include "game/simulations/commands/unit_order_commands.h"

namespace velk
{
    // What the commands do when they execute, kept apart from their fields.
    // A body that is still empty changes nothing.

    void move_command::execute(simulation&, player_index) {}

    void rotate_command::execute(simulation&, player_index) {}

    void attack_command::execute(simulation&, player_index) {}

    void retreat_command::execute(simulation&, player_index) {}

    void stop_units_command::execute(simulation&, player_index) {}

    void change_unit_ai_auto_order_mode_command::execute(simulation&, player_index) {}

    void use_ability_command::execute(simulation&, player_index) {}

    void increase_ability_level_command::execute(simulation&, player_index) {}

    void toggle_is_ability_auto_cast_enabled_command::execute(simulation&, player_index) {}

    void toggle_is_jump_with_formation_enabled_command::execute(simulation&, player_index) {}

    void rename_unit_command::execute(simulation&, player_index) {}

    void dock_command::execute(simulation&, player_index) {}

    void launch_command::execute(simulation&, player_index) {}

    void set_rally_point_command::execute(simulation&, player_index) {}

    void use_item_ability_command::execute(simulation&, player_index) {}

    void toggle_is_item_ability_auto_cast_enabled_command::execute(simulation&, player_index) {}

    void toggle_scuttle_units_command::execute(simulation&, player_index) {}

    void toggle_do_threat_avoidance_pathing_command::execute(simulation&, player_index) {}
} // namespace velk
