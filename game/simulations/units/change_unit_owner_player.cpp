#include "game/simulations/units/change_unit_owner_player.h"

#include "engine/debugging/profile_zone.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

namespace velk
{
    void change_unit_owner_player(simulation& simulation, unit* unit, player* new_owner_player, bool keep_out_of_owner,
                                  bool skip_audit, bool suppress_notifications)
    {
        VELK_ASSERT(!unit->is_gravity_well());
        VELK_ASSERT(!unit->is_phase_lane());
        player* const old_owner_player = unit->get_owner_player();
        if (old_owner_player == new_owner_player)
        {
            return;
        }
        if (old_owner_player != nullptr)
        {
            const profile_zone zone("remove_owned_unit");
            old_owner_player->units.remove_owned_unit(simulation, *unit);
        }
        unit->set_owner_player(new_owner_player);
        if (keep_out_of_owner)
        {
            VELK_ASSERT(old_owner_player == nullptr);
        }
        else if (new_owner_player != nullptr)
        {
            new_owner_player->units.add_unit(simulation, *unit);
        }
        // The abilities, factory, planet, build reservation, buffs,
        // modifiers, gravity well and phase lane follow the owner with their
        // subsystems.
        simulation.get_event_listener().handle_unit_owner_changed(*unit, old_owner_player, new_owner_player,
                                                                  suppress_notifications);
        if (!skip_audit && simulation.has_audit_log())
        {
            simulation.write_audit_log(fmt::format("Changed Unit Owner : unit={} , old={} , new={}", unit->to_string(),
                                                   to_string_or_null(old_owner_player),
                                                   to_string_or_null(new_owner_player)));
        }
    }
} // namespace velk
