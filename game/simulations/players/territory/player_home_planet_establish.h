#pragma once

#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/queries/simulation_query_status.h"

namespace velk
{
    class player;
    class simulation;
    class unit;

    // Whether a player can move its home planet to a planet.
    struct can_establish_home_planet_query
    {
        bool victory_condition_blocks = false;
        bool is_owned_by_player = false;
        bool is_already_home_planet = false;
        // The definition's "establish_price" and whether the player's assets
        // cover it.
        asset_values price;
        simulation_query_status price_status = simulation_query_status_type::ok;

        // The first failing rule: the home-planet victory is on, the planet
        // is not the player's, it is the home planet already, the price.
        simulation_query_status get_status() const;
    };

    // The query for the planet, which must have planet data.
    can_establish_home_planet_query make_can_establish_home_planet_query(const simulation& simulation,
                                                                         const player& owner, const unit& planet);

    // When the query is ok, the price is paid and the planet becomes the
    // player's home planet, without any starting state. Answers the query.
    can_establish_home_planet_query establish_home_planet(simulation& simulation, player& owner, unit& planet);
} // namespace velk
