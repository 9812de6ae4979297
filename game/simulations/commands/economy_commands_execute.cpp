#include "game/simulations/commands/economy_commands.h"

namespace velk
{
    // What the commands do when they execute, kept apart from their fields.
    // A body that is still empty changes nothing.

    void change_npc_auction_influence_points_bid_command::execute(simulation&, player_index) {}

    void establish_home_planet_command::execute(simulation&, player_index) {}

    void buy_npc_market_asset_command::execute(simulation&, player_index) {}

    void sell_npc_market_asset_command::execute(simulation&, player_index) {}

    void sell_npc_market_exotic_command::execute(simulation&, player_index) {}

    void change_trade_export_points_command::execute(simulation&, player_index) {}

    void increase_player_phase_resonance_track_level_command::execute(simulation&, player_index) {}

    void use_npc_reputation_reward_command::execute(simulation&, player_index) {}

    void reveal_npc_command::execute(simulation&, player_index) {}

    void increase_npc_reputation_level_command::execute(simulation&, player_index) {}

    void use_player_unity_ability_command::execute(simulation&, player_index) {}

    void increase_player_unity_ability_level_command::execute(simulation&, player_index) {}
} // namespace velk
