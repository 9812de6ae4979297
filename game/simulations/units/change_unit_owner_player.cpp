#include "game/simulations/units/change_unit_owner_player.h"

#include "engine/debugging/profile_zone.h"
#include "engine/utility/assert.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/antimatter/unit_antimatter.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        bool owner_change_is_complete(const unit& changed)
        {
            return changed.get_build_data() == nullptr || changed.get_build_data()->get_build_percentage() >= 1.f;
        }

        void owner_change_run_buff_triggers(simulation& simulation, unit& target, const char* trigger)
        {
            // Making buffs dead whose ownership was the old owner's comes with
            // the buffs.
            run_unit_buff_trigger(simulation, target, trigger, true);
        }
    } // namespace

    void change_unit_owner_player(simulation& simulation, unit& changed, player* new_owner,
                                  const bool& is_unit_being_created, const bool& skip_audit_log,
                                  const bool& suppress_notifications)
    {
        if (new_owner != nullptr)
        {
            VELK_ASSERT(!changed.is_gravity_well());
            VELK_ASSERT(!changed.is_phase_lane());
            if (changed.is_gravity_well() || changed.is_phase_lane())
            {
                return;
            }
        }
        if (changed.get_owner_player() != nullptr && new_owner != nullptr && changed.get_owner_player() != new_owner)
        {
            const bool nested_is_unit_being_created = is_unit_being_created;
            const bool nested_skip_audit_log = skip_audit_log;
            const bool nested_suppress_notifications = suppress_notifications;
            change_unit_owner_player(simulation, changed, nullptr, nested_is_unit_being_created, nested_skip_audit_log,
                                     nested_suppress_notifications);
        }
        player* const old_owner_player = changed.get_owner_player();
        if (old_owner_player == new_owner)
        {
            return;
        }
        if (old_owner_player != nullptr)
        {
            const profile_zone zone("remove_owned_unit");
            old_owner_player->units.remove_owned_unit(simulation, changed);
        }
        if (trade_port_data* port = changed.get_trade_port_data())
        {
            port->unlist_as_destination(old_owner_player);
        }
        changed.set_owner_player(new_owner);
        if (trade_port_data* port = changed.get_trade_port_data(); port != nullptr && !is_unit_being_created)
        {
            // A port being created joins its owner's list at its commit.
            port->list_as_destination();
        }
        if (unit_phase_resonance_data* resonance = changed.get_phase_resonance_data();
            resonance != nullptr && resonance->is_active())
        {
            resonance->deactivate(simulation, changed);
        }
        if (new_owner != nullptr)
        {
            if (is_unit_being_created)
            {
                VELK_ASSERT(old_owner_player == nullptr);
            }
            else
            {
                new_owner->units.add_unit(simulation, changed);
            }
        }
        // The abilities' and unit items' owner bookkeeping comes with them.
        if (unit_antimatter* antimatter = changed.get_antimatter();
            antimatter != nullptr && changed.get_definition()->antimatter != nullptr)
        {
            antimatter->update_max_antimatter(*changed.get_definition()->antimatter);
        }
        if (const carrier_data* carrier = changed.get_carrier_data())
        {
            const std::vector<unit*> strikecraft = carrier->get_strikecraft();
            for (unit* each : strikecraft)
            {
                VELK_ASSERT(!each->is_carrier());
                change_unit_owner_player(simulation, *each, new_owner, is_unit_being_created, skip_audit_log,
                                         suppress_notifications);
            }
        }
        if (unit_factory* factory = changed.get_unit_factory())
        {
            const profile_zone zone("handle_in_unit_factory");
            factory->release_deliverables(simulation, old_owner_player);
            if (!is_unit_being_created)
            {
                // A unit being created gets its default rally point at its commit.
                factory->set_own_rally_point(simulation, nullptr, 2);
                factory->set_default_rally_point(simulation, 2);
            }
        }
        if (changed.get_planet_data() != nullptr)
        {
            const profile_zone zone("handle_in_planet");
            changed.get_planet_data()->handle_owner_changed(simulation, old_owner_player, new_owner);
        }
        if (const structure_data* structure = changed.get_structure_data();
            structure != nullptr && !structure->is_pseudo_structure() && structure->get_owner_planet() != nullptr)
        {
            structure->get_owner_planet()->get_planet_data()->handle_structures_changed(simulation);
        }
        {
            const profile_zone zone("handle_in_buffs");
            owner_change_run_buff_triggers(simulation, changed, "on_current_spawner_player_ownership_changed");
            if (unit* const well = changed.get_current_gravity_well();
                well != nullptr && well->get_gravity_well_data()->get_primary_fixture() == &changed)
            {
                const std::vector<unit*> units = well->get_gravity_well_data()->get_all_units();
                for (unit* each : units)
                {
                    owner_change_run_buff_triggers(simulation, *each,
                                                   "on_current_spawner_current_gravity_well_fixture_ownership_changed");
                }
            }
        }
        {
            const profile_zone zone("handle_in_modifiers");
            changed.refresh_modified_values(simulation);
        }
        const bool is_complete = owner_change_is_complete(changed);
        if (unit* const well = changed.get_current_gravity_well())
        {
            const profile_zone zone("handle_in_gravity_well");
            gravity_well_data& data = *well->get_gravity_well_data();
            data.remove_unit_from_player_data(simulation, changed, old_owner_player, is_complete);
            data.add_unit_to_player_data(simulation, changed, new_owner, is_complete);
        }
        if (unit* const lane = changed.get_current_phase_lane())
        {
            const profile_zone zone("handle_in_phase_lane");
            phase_lane_data& data = *lane->get_phase_lane_data();
            data.remove_unit_from_unit_group(changed);
            data.add_unit_to_unit_group(changed);
            data.remove_unit_from_player_datas(simulation, changed, nullptr);
            data.add_unit_to_player_datas(simulation, changed, nullptr);
        }
        const bool is_docked_strikecraft =
            changed.get_strikecraft_data() != nullptr && changed.get_strikecraft_data()->is_docked;
        if (unit* const destination = changed.get_destination_gravity_well();
            destination != nullptr && !is_docked_strikecraft)
        {
            gravity_well_data& data = *destination->get_gravity_well_data();
            if (old_owner_player != nullptr)
            {
                if (gravity_well_player_data* record = data.get_player_data(old_owner_player->get_player_index()))
                {
                    record->remove_incoming_unit(simulation, changed);
                }
            }
            if (new_owner != nullptr)
            {
                if (gravity_well_player_data* record = data.get_player_data(new_owner->get_player_index()))
                {
                    record->add_incoming_unit(simulation, changed);
                }
            }
        }
        // The owner's colours on the unit's rendering come with rendering.
        {
            const profile_zone zone("handle_in_events");
            simulation.get_event_listener().handle_unit_owner_changed(changed, old_owner_player, new_owner,
                                                                      suppress_notifications);
        }
        if (!skip_audit_log && changed.get_simulation() != nullptr && simulation.has_audit_log())
        {
            const profile_zone zone("write_line_to_simulation_audit_log");
            simulation.write_audit_log(fmt::format("Changed Unit Owner : unit={} , old={} , new={}",
                                                   changed.to_string(), to_string_or_null(old_owner_player),
                                                   to_string_or_null(new_owner)));
        }
    }
} // namespace velk
