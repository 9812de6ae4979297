#include "game/simulations/players/territory/player_home_planet.h"

#include "game/simulations/players/research/player_research.h"
#include "game/simulations/players/territory/player_territory_definitions.h"

namespace velk
{
    void player_home_planet::update_current_level(const player_home_planet_definition& definition,
                                                  const player_research& research)
    {
        _current_level = 0;
        for (std::size_t i = definition.levels.size(); i > 0; --i)
        {
            if (research.get_research_prerequisites_status(definition.levels[i - 1].prerequisites).is_ok())
            {
                _current_level = i - 1;
                return;
            }
        }
    }
} // namespace velk
