#include "game/simulations/players/npc/npc_state.h"

namespace velk
{
    void npc_state::update(simulation& simulation, player& owner, f32 step_seconds)
    {
        if (is_dead)
        {
            return;
        }
        for (std::optional<npc_market_state>* market : {&metal_market, &crystal_market})
        {
            if (market->has_value())
            {
                (*market)->update(simulation, owner, step_seconds);
            }
        }
        events.update(simulation, owner);
        if (reputation.has_value())
        {
            reputation->update(simulation, owner, step_seconds);
        }
    }
} // namespace velk
