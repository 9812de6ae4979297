#pragma once

#include "engine/utility/integer_types.h"

#include <functional>
#include <vector>

namespace velk
{
    class simulation;
    struct player_slot;

    // What the galaxy generator does between the steps of a new game's
    // players: ask for the NPC players its fillings need, then build the
    // galaxy (home planets included).
    struct new_game_galaxy_steps
    {
        std::function<void(simulation&)> create_npc_players;
        std::function<void(simulation&)> generate_galaxy;
    };

    // The players of a new game, in the order every peer follows so that
    // their draws match: the seats' players, the galaxy's NPC players, the
    // set-up once every player exists with the random icons and portraits,
    // the galaxy, then the game start's completion. Answers the number of
    // playable players.
    u64 setup_new_game_players(simulation& simulation, const std::vector<player_slot>& slots,
                               bool allow_non_pickable_definitions, const new_game_galaxy_steps& galaxy);
} // namespace velk
