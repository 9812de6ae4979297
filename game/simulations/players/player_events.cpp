#include "game/simulations/players/player_events.h"

#include "engine/utility/assert.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"

namespace velk
{
    namespace
    {
        simulation_event_listener& player_event_listener(simulation& simulation)
        {
            VELK_ASSERT(!simulation.has_tick_thread() || simulation.is_in_execute_tick_thread());
            return simulation.get_event_listener();
        }
    } // namespace

    void raise_player_planets_changed(simulation& simulation, player& changed)
    {
        player_event_listener(simulation).handle_player_planets_changed(changed);
    }

    void raise_player_exotic_factories_changed(simulation& simulation, player& changed)
    {
        player_event_listener(simulation).handle_player_exotic_factories_changed(changed);
    }

    void raise_player_added_first_ruler_ship(simulation& simulation, player& changed, unit& ruler_ship)
    {
        player_event_listener(simulation).handle_player_added_first_ruler_ship(changed, ruler_ship);
    }

    void raise_player_victory_state_changed(simulation& simulation, player& changed)
    {
        player_event_listener(simulation).handle_player_victory_state_changed(changed);
    }

    void raise_player_discovered(simulation& simulation, player& discovering, u16 discovered_index)
    {
        player_event_listener(simulation).handle_player_discovered(discovering, discovered_index);
    }

    void raise_research_changed(simulation& simulation, player& changed, research_domain domain)
    {
        player_event_listener(simulation).handle_research_changed(changed, domain);
    }
} // namespace velk
