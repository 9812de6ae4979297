#pragma once

#include "engine/utility/integer_types.h"

namespace velk
{
    class player;
    class simulation;
    class unit;
    enum class research_domain : u32;

    // The players' events, raised through the simulation's listener on the
    // tick thread (or before the first tick, on the thread that owns the
    // simulation).
    void raise_player_planets_changed(simulation& simulation, player& changed);
    void raise_player_exotic_factories_changed(simulation& simulation, player& changed);
    void raise_player_added_first_ruler_ship(simulation& simulation, player& changed, unit& ruler_ship);
    void raise_player_victory_state_changed(simulation& simulation, player& changed);
    void raise_player_discovered(simulation& simulation, player& discovering, u16 discovered_index);
    void raise_research_changed(simulation& simulation, player& changed, research_domain domain);
} // namespace velk
