#pragma once

#include "game/lobbies/lobby.h"
#include "game/scripting/script.h"
#include "game/simulations/commands/command_frame_queue.h"
#include "game/simulations/scenarios/scenario.h"

#include <string>
#include <vector>

namespace velk
{
    class unit;
}

namespace velk::testing
{
    class test_world;

    // The scenario games of the tests start from: three wells
    // ("test_gravity_well") 20,000 apart, planets in the first two, lanes
    // 0-1 and 1-2. Its id is "test_scenario".
    scenario make_test_scenario(std::string script_text = {});

    // Makes scripts whose text lists the functions they define ("setup_player
    // setup_scenario"); every call is logged as "{script}:{function}", with
    // ":{player index}" for setup_player.
    class test_script_runner final : public script_runner
    {
      public:
        std::unique_ptr<script> make_script(std::string_view name, std::string_view text) override;
        std::vector<std::string> calls;
    };

    // The first count seats held by humans who picked "test_player_starting"
    // (starting assets and exotics; the test world's one pickable faction),
    // named "Player 0", "Player 1", ...
    lobby_player_slots make_test_player_slots(u32 count);

    // The gravity wells of the world in registry order.
    std::vector<unit*> get_test_gravity_wells(test_world& world);

    // Runs one tick that executes, in order, the queue's frames due at it
    // (and drops them), as the game client's pump does.
    void run_tick_with_frames(test_world& world, command_frame_queue& frames);

    // Players' orders as frames for the next tick, deterministic in the
    // tick: every 20 ticks a ship for player 0 or 1 in a well, every 30
    // ticks the player's ships sent to another well.
    std::vector<command_frame> make_test_command_frames(test_world& world);
} // namespace velk::testing
