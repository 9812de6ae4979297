#include "game/simulations/commands/player_commands.h"

namespace velk
{
    // What the commands do when they execute, kept apart from their fields.
    // A body that is still empty changes nothing.

    void set_player_human_state_command::execute(simulation&, player_index) {}

    void break_alliance_command::execute(simulation&, player_index) {}

    void toggle_break_npc_alliance_command::execute(simulation&, player_index) {}

    void update_alliance_offer_command::execute(simulation&, player_index) {}

    void finalize_alliance_offer_command::execute(simulation&, player_index) {}

    void sync_error_detected_command::execute(simulation&, player_index) {}

    void change_player_bookmark_command::execute(simulation&, player_index) {}

    void change_player_control_group_command::execute(simulation&, player_index) {}

    void toggle_is_player_automation_feature_enabled_command::execute(simulation&, player_index) {}

    void change_planet_garrison_behavior_command::execute(simulation&, player_index) {}

    void surrender_command::execute(simulation&, player_index) {}

    void set_player_ai_directive_command::execute(simulation&, player_index) {}

    void remove_player_ai_directive_command::execute(simulation&, player_index) {}
} // namespace velk
