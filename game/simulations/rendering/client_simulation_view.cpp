#include "game/simulations/rendering/client_simulation_view.h"

#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/special_operations/special_operation_unit_kind.h"
#include "game/simulations/units/unit.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        constexpr u32 client_view_full_detection = 2;

        // Fleets and fully unbuilt units show only to their owner (no owner
        // counts as no viewer).
        bool is_client_view_unit_visible(const unit& listed, player_index viewer)
        {
            const bool is_hidden = listed.is_fleet() || listed.is_fully_unbuilt();
            if (!is_hidden)
            {
                return true;
            }
            const player* const owner = listed.get_owner_player();
            const player_index owner_index = owner != nullptr ? owner->get_player_index() : player_index();
            return owner_index == viewer;
        }

        void append_client_view_units(std::vector<unit*>& units, const std::vector<unit*>& source, player_index viewer)
        {
            for (unit* each : source)
            {
                if (is_client_view_unit_visible(*each, viewer))
                {
                    units.push_back(each);
                }
            }
        }

        client_simulation_view_entry make_client_view_entry(unit* listed, const std::vector<unit*>& units)
        {
            client_simulation_view_entry entry;
            entry.listed = listed;
            entry.first_unit_index = static_cast<u32>(units.size());
            return entry;
        }

        void close_client_view_entry(client_simulation_view_entry& entry, const std::vector<unit*>& units)
        {
            entry.unit_count = static_cast<u32>(units.size()) - entry.first_unit_index;
        }
    } // namespace

    bool is_gravity_well_existence_known(const unit& gravity_well, player_index viewer)
    {
        if (!viewer.has_value())
        {
            return true;
        }
        const gravity_well_player_data* const record = gravity_well.get_gravity_well_data()->get_player_data(viewer);
        return record != nullptr && record->is_existence_known;
    }

    void make_client_simulation_view(client_simulation_view& view, const simulation& simulation, player_index viewer)
    {
        const player* const viewing = viewer.has_value() ? simulation.get_players().get_player(viewer) : nullptr;
        view.tick = simulation.get_current_tick();
        view.player_index = viewer;
        view.visibility_version = viewing != nullptr ? viewing->visibility_version.load() : 0xffffffffu;
        view.gravity_wells.clear();
        view.phase_lanes.clear();
        view.gravity_well_units.clear();
        view.phase_lane_units.clear();
        view.spawned_units_in_hyperspace.clear();

        const simulation_units& units = simulation.get_units();
        for (unit* well : units._gravity_wells)
        {
            if (!is_gravity_well_existence_known(*well, viewer))
            {
                continue;
            }
            const gravity_well_data& data = *well->get_gravity_well_data();
            client_simulation_view_entry entry = make_client_view_entry(well, view.gravity_well_units);
            const gravity_well_player_data* const record = viewer.has_value() ? data.get_player_data(viewer) : nullptr;
            if (!viewer.has_value() ||
                (record != nullptr &&
                 std::max(record->best_detection_provided_by_this_player,
                          record->best_detection_provided_by_allied_players) == client_view_full_detection))
            {
                append_client_view_units(view.gravity_well_units, data.get_all_units(), viewer);
            }
            else if (data.is_existence_known_to_all || (record != nullptr && record->last_detected_tick.has_value()))
            {
                view.gravity_well_units.insert(view.gravity_well_units.end(), data.get_fixtures().begin(),
                                               data.get_fixtures().end());
            }
            close_client_view_entry(entry, view.gravity_well_units);
            view.gravity_wells.push_back(entry);
        }

        for (unit* lane : units._all_phase_lanes)
        {
            phase_lane_data& data = *lane->get_phase_lane_data();
            const phase_lane_player_data* const record = viewer.has_value() ? data.get_player_data(viewer) : nullptr;
            if (viewer.has_value() && (record == nullptr || !record->is_existence_known))
            {
                continue;
            }
            client_simulation_view_entry entry = make_client_view_entry(lane, view.phase_lane_units);
            const u32 detection = record != nullptr ? std::max(record->best_detection_provided_by_this_player,
                                                               record->best_detection_provided_by_allied_players)
                                                    : client_view_full_detection;
            if (detection >= client_view_full_detection)
            {
                append_client_view_units(view.phase_lane_units, data.get_units(), viewer);
            }
            else if (detection == 1)
            {
                append_client_view_units(view.phase_lane_units, record->get_alive_owned_self_detection_provided_units(),
                                         viewer);
            }
            close_client_view_entry(entry, view.phase_lane_units);
            view.phase_lanes.push_back(entry);
        }

        const special_operation_unit_uniforms& kinds = simulation.get_uniforms().special_operation_unit;
        for (unit* spawned : units._spawned_units_in_hyperspace)
        {
            if (const special_operation_unit_data* const special = spawned->get_special_operation_unit_data())
            {
                const named_integral<u64> kind = special->get_kind_index();
                if (!kind.has_value() ||
                    !kinds.get_kind(special_operation_unit_kind_index(kind.value())).is_detected_when_hyperspacing_in)
                {
                    continue;
                }
            }
            if (!viewer.has_value() ||
                (spawned->get_owner_player() != nullptr && spawned->get_owner_player()->get_player_index() == viewer))
            {
                view.spawned_units_in_hyperspace.push_back(spawned);
            }
        }
    }
} // namespace velk
