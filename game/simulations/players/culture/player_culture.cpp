#include "game/simulations/players/culture/player_culture.h"

#include "engine/collections/collection_functions.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    namespace
    {
        f32 last_met_culture_rate(const player& owner, const std::vector<player_culture_rate_definition>& rates)
        {
            for (std::size_t i = rates.size(); i-- > 0;)
            {
                if (owner.options.is_enabled(player_option::ignore_research_prerequisites) ||
                    owner.research.get_research_prerequisites_status(rates[i].prerequisites).is_ok())
                {
                    return rates[i].value;
                }
            }
            return 0.f;
        }
    } // namespace

    void player_culture::update_from_research(const player& owner)
    {
        decay_rate = 0.f;
        propagation_rate_scalar = 0.f;
        const std::optional<player_culture_definition>& culture = owner.get_definition()->culture;
        if (culture.has_value())
        {
            decay_rate = last_met_culture_rate(owner, culture->decay_rates);
            propagation_rate_scalar = last_met_culture_rate(owner, culture->propagation_rates);
        }
    }

    void player_culture::add_dominant_culture_gravity_well(simulation& simulation, player& owner, unit& gravity_well)
    {
        add_unique(dominant_culture_gravity_wells, &gravity_well);
        owner.modifiers.update(simulation);
        const std::vector<unit*>& fixtures = gravity_well.get_gravity_well_data()->get_fixtures();
        if (!fixtures.empty() && fixtures.front()->is_planet())
        {
            add_unique(dominant_culture_planets, fixtures.front());
        }
    }

    void player_culture::on_gravity_well_dominant_culture_changed(simulation& simulation, unit& gravity_well)
    {
        gravity_well_data& well = *gravity_well.get_gravity_well_data();
        well.on_dominant_culture_changed(simulation);
        const gravity_well_culture_data& culture = well.culture_data;
        if (culture.is_dominant_player_established && culture.dominant_player_index.has_value())
        {
            if (player* const dominant = simulation.get_players().get_player(culture.dominant_player_index))
            {
                dominant->culture.add_dominant_culture_gravity_well(simulation, *dominant, gravity_well);
            }
        }
    }
} // namespace velk
