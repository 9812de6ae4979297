#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"

#include "engine/utility/assert.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"

#include <fmt/format.h>

namespace velk
{
    namespace
    {
        bool place_change_is_docked_strikecraft(const unit& moved)
        {
            return moved.get_strikecraft_data() != nullptr && moved.get_strikecraft_data()->is_docked;
        }

        // A rally point marks a place in a well but is none of its units.
        bool place_change_is_rally_point(const unit& moved)
        {
            return moved.get_definition()->rally_point != nullptr;
        }

        gravity_well_player_data* place_change_owner_record(unit* gravity_well, const player* owner)
        {
            if (gravity_well == nullptr || owner == nullptr)
            {
                return nullptr;
            }
            return gravity_well->get_gravity_well_data()->get_player_data(owner->get_player_index());
        }

        std::string place_change_text(const unit* place)
        {
            return place != nullptr ? place->to_string() : std::string("null");
        }
    } // namespace

    void change_unit_gravity_wells_and_phase_lane(simulation& simulation, unit& moved,
                                                  const unit_gravity_wells_and_phase_lane& place, bool skip_audit_log)
    {
        // Staging keeps a unit out of every list until it is committed.
        VELK_ASSERT(!moved.is_gravity_well());
        VELK_ASSERT(!moved.is_phase_lane());
        if (moved.is_gravity_well() || moved.is_phase_lane())
        {
            return;
        }
        simulation_event_listener& listener = simulation.get_event_listener();
        player* const owner = moved.get_owner_player();

        if (place_change_is_docked_strikecraft(moved))
        {
            VELK_ASSERT(place.destination_gravity_well == nullptr);
        }
        else if (moved.get_destination_gravity_well() != place.destination_gravity_well)
        {
            if (owner != nullptr)
            {
                if (gravity_well_player_data* old_record =
                        place_change_owner_record(moved.get_destination_gravity_well(), owner))
                {
                    old_record->remove_incoming_unit(simulation, moved);
                }
                if (gravity_well_player_data* new_record =
                        place_change_owner_record(place.destination_gravity_well, owner))
                {
                    new_record->add_incoming_unit(simulation, moved);
                }
            }
            moved.set_destination_gravity_well(place.destination_gravity_well);
        }

        unit* const old_phase_lane = moved.get_current_phase_lane();
        if (old_phase_lane != nullptr && old_phase_lane != place.current_phase_lane)
        {
            phase_lane_data& lane = *old_phase_lane->get_phase_lane_data();
            lane.remove_unit(moved);
            lane.remove_unit_from_player_datas(simulation, moved, place.current_gravity_well);
            lane.remove_unit_from_unit_group(moved);
            // The lane's pip groups are the game client's.
            VELK_ASSERT(moved.get_current_phase_lane() != nullptr);
            moved.set_current_phase_lane(nullptr);
            if (unit_phase_resonance_data* resonance = moved.get_phase_resonance_data();
                resonance != nullptr && moved.get_owner_player() != nullptr)
            {
                resonance->update_expire_tick(simulation, moved);
            }
            listener.handle_unit_removed_from_phase_lane(moved, *old_phase_lane);
        }

        unit* const old_gravity_well = moved.get_current_gravity_well();
        if (old_gravity_well != nullptr && old_gravity_well != place.current_gravity_well)
        {
            if (!place_change_is_rally_point(moved))
            {
                old_gravity_well->get_gravity_well_data()->remove_unit(simulation, moved);
            }
            moved.set_current_gravity_well(simulation, nullptr);
            // Settling the wells that lost units comes with the spatial lists.
            listener.handle_unit_removed_from_gravity_well(moved, *old_gravity_well);
        }

        if (place.current_phase_lane != nullptr && place.current_phase_lane != old_phase_lane)
        {
            phase_lane_data& lane = *place.current_phase_lane->get_phase_lane_data();
            lane.add_unit(moved);
            lane.add_unit_to_player_datas(simulation, moved, moved.get_current_gravity_well());
            lane.add_unit_to_unit_group(moved);
            VELK_ASSERT(moved.get_current_phase_lane() == nullptr);
            moved.set_current_phase_lane(place.current_phase_lane);
            if (unit_phase_resonance_data* resonance = moved.get_phase_resonance_data();
                resonance != nullptr && moved.get_owner_player() != nullptr)
            {
                resonance->activate(simulation, moved);
            }
            listener.handle_unit_added_to_phase_lane(moved, *place.current_phase_lane);
        }

        if (place.current_gravity_well != nullptr && place.current_gravity_well != old_gravity_well)
        {
            if (!place_change_is_rally_point(moved))
            {
                place.current_gravity_well->get_gravity_well_data()->add_unit(simulation, moved);
            }
            moved.set_current_gravity_well(simulation, place.current_gravity_well);
            listener.handle_unit_added_to_gravity_well(moved, *place.current_gravity_well);
            if (place.wormhole_phase_lane != nullptr && owner != nullptr && owner->get_player_index().has_value())
            {
                if (phase_lane_player_data* record =
                        place.wormhole_phase_lane->get_phase_lane_data()->get_player_data(owner->get_player_index()))
                {
                    record->is_existence_known = true;
                }
            }
        }

        if (unit* const fleet = moved.get_owner_fleet())
        {
            const fleet_data* fleet_record = fleet->get_fleet_data();
            if (fleet_record != nullptr && fleet_record->get_leader() == &moved)
            {
                change_unit_gravity_wells_and_phase_lane(simulation, *fleet,
                                                         {moved.get_current_gravity_well(),
                                                          moved.get_destination_gravity_well(),
                                                          moved.get_current_phase_lane(), nullptr},
                                                         skip_audit_log);
                fleet->set_position(moved.get_position());
            }
        }

        if (!skip_audit_log && simulation.has_audit_log())
        {
            simulation.write_audit_log(fmt::format(
                "Changed unit.gravity_wells_and_phase_lane : unit={} , cgw={} , dgw={} , cpl={}", moved.to_string(),
                place_change_text(place.current_gravity_well), place_change_text(place.destination_gravity_well),
                place_change_text(place.current_phase_lane)));
        }
    }

    void clear_unit_gravity_wells_and_phase_lane(simulation& simulation, unit& cleared)
    {
        if (cleared.is_gravity_well() || cleared.is_phase_lane())
        {
            return;
        }
        change_unit_gravity_wells_and_phase_lane(simulation, cleared, {}, true);
    }
} // namespace velk
