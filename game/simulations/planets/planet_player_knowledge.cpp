#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"

namespace velk
{
    void planet_data::update_player_knowledge(simulation& simulation)
    {
        const unit& planet = *this_unit.get();
        for (player* each : simulation.get_players().get_all_players())
        {
            if (!is_unit_detected_by_player(simulation, planet, each->get_player_index()))
            {
                continue;
            }
            if (planet_player_data* record = get_player_data_for_write(each->get_player_index()))
            {
                record->update_last_detected(simulation, *each, planet);
            }
        }
    }
} // namespace velk
