#include "game/simulations/players/new_game_players.h"

#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"

namespace velk
{
    u64 setup_new_game_players(simulation& simulation, const std::vector<player_slot>& slots,
                               bool allow_non_pickable_definitions, const new_game_galaxy_steps& galaxy)
    {
        simulation_players& players = simulation.get_players();
        const u64 count = players.create_players(simulation, slots, allow_non_pickable_definitions);
        if (galaxy.create_npc_players)
        {
            galaxy.create_npc_players(simulation);
        }
        simulation.finish_players_setup();
        players.pick_random_icons_and_portraits(simulation, slots);
        if (galaxy.generate_galaxy)
        {
            galaxy.generate_galaxy(simulation);
        }
        players.setup_after_generation(simulation, slots);
        return count;
    }
} // namespace velk
