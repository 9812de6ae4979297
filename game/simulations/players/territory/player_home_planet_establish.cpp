#include "game/simulations/players/territory/player_home_planet_establish.h"

#include "engine/utility/assert.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    simulation_query_status can_establish_home_planet_query::get_status() const
    {
        if (victory_condition_blocks)
        {
            return simulation_query_status_type::home_planet_cannot_be_changed_due_to_victory_condition;
        }
        if (!is_owned_by_player)
        {
            return simulation_query_status_type::unit_is_not_owned_by_player;
        }
        if (is_already_home_planet)
        {
            return simulation_query_status_type::planet_is_already_a_home_planet;
        }
        return price_status;
    }

    can_establish_home_planet_query make_can_establish_home_planet_query(const simulation& simulation,
                                                                         const player& owner, const unit& planet)
    {
        VELK_ASSERT(planet.is_planet());
        can_establish_home_planet_query query;
        query.victory_condition_blocks =
            simulation.get_options().get(simulation_bool_option::home_planet_victory_enabled);
        query.is_owned_by_player = planet.get_owner_player() == &owner;
        query.is_already_home_planet = owner.home_planet.get_home_planet() == &planet;
        query.price = owner.get_definition()->home_planet.establish_price;
        query.price_status = get_consume_player_assets_status(owner, query.price);
        return query;
    }

    can_establish_home_planet_query establish_home_planet(simulation& simulation, player& owner, unit& planet)
    {
        const can_establish_home_planet_query query = make_can_establish_home_planet_query(simulation, owner, planet);
        if (query.get_status().is_ok())
        {
            consume_player_assets(owner, query.price);
            owner.home_planet.set_home_planet(&planet);
        }
        return query;
    }
} // namespace velk
