#include "game/simulations/players/economy/reserve_purchase_exotics.h"

#include "game/simulations/players/player.h"

namespace velk
{
    void reserve_purchase_exotics(simulation& simulation, player& player, const exotic_counts& exotics,
                                  const purchase_source& reservation)
    {
        if (player.options.is_enabled(player_option::infinite_exotics))
        {
            return;
        }
        player_exotics& held = player.exotics;
        for (const exotic_count& pair : exotics)
        {
            for (u64 released = 0; released < pair.count && held.can_release_research_reservation(pair.type);
                 ++released)
            {
                held.release_research_reservation(pair.type);
            }
            for (u64 reserved = 0; reserved < pair.count; ++reserved)
            {
                if (!held.reserve_held_exotic(pair.type, reservation))
                {
                    held.make_can_build_exotic_query_with_market(simulation, pair.type, reservation);
                }
            }
        }
    }
} // namespace velk
