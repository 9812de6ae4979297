#include "game/simulations/units/phase_lanes/phase_lane_data.h"

#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/formations/unit_formation_member.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_indexed_records.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/phase_lanes/phase_lane_definition.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_queries.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace velk
{
    phase_lane_data::~phase_lane_data() = default;

    bool phase_lane_data::check_teardown() const
    {
        bool is_detached = VELK_CHECK(_units.empty());
        is_detached = VELK_CHECK(_unit_groups.empty()) && is_detached;
        return pip_groups.check_teardown() && is_detached;
    }

    void phase_lane_data::setup(const phase_lane_params& params, simulation_tick creation_tick,
                                const simulation_players& players)
    {
        VELK_ASSERT(params.gravity_well_a != nullptr && params.gravity_well_a->is_gravity_well());
        VELK_ASSERT(params.gravity_well_b != nullptr && params.gravity_well_b->is_gravity_well());
        VELK_ASSERT(params.gravity_well_a != params.gravity_well_b);
        _creation_tick = creation_tick;
        _gravity_well_a = params.gravity_well_a;
        _gravity_well_b = params.gravity_well_b;
        _type = params.phase_lane_type;
        _spawner_player_index = params.spawner_player_index;
        switch (_type)
        {
        case phase_lane_type::star:
        case phase_lane_type::stabilized_gravity_wells:
            _initial_is_existence_known = true;
            break;
        case phase_lane_type::ability:
            if (!_spawner_player_index.has_value())
            {
                VELK_LOG("WARNING: ability spawned phase lanes require spawner_player_index!");
            }
            _initial_is_existence_known = true;
            break;
        case phase_lane_type::normal:
        case phase_lane_type::wormhole:
            _initial_is_existence_known = false;
            break;
        default:
            VELK_ASSERT(false);
            break;
        }
        // Every index a player can have, the spare ones included, gets a
        // record: players may join while the lane exists.
        std::size_t slot_count = players.get_player_count() + playable_player_count;
        for (const player* each : players.get_all_players())
        {
            if (each->get_player_index().has_value())
            {
                slot_count = std::max<std::size_t>(slot_count, each->get_player_index().value() + 1u);
            }
        }
        VELK_ASSERT(slot_count <= 0xFFFFu);
        _player_data_array.resize(slot_count);
        pip_groups.setup(players);
        for (player* each : players.get_all_players())
        {
            add_player(*each);
        }
    }

    void phase_lane_data::add_player(player& joined)
    {
        if (!VELK_CHECK(joined.get_player_index().has_value()))
        {
            return;
        }
        phase_lane_player_data& record = grow_player_records_to(_player_data_array, joined.get_player_index().value());
        VELK_ASSERT(record.get_player() == nullptr);
        record.set_player(&joined);
        record.is_existence_known = _initial_is_existence_known;
        pip_groups.grow_to_cover(joined.get_player_index());
    }

    phase_lane_player_data* phase_lane_data::get_player_data(player_index index)
    {
        phase_lane_player_data* const record = find_player_record(_player_data_array, index);
        if (record == nullptr)
        {
            VELK_ALERT("phase_lane_data::get_player_data: no record for player index {}", index.raw_value());
        }
        return record;
    }

    void phase_lane_data::set_is_marked_for_delete(simulation& simulation, bool is_marked)
    {
        if (is_marked_for_delete() == is_marked)
        {
            return;
        }
        _is_marked_for_delete_tick = is_marked ? simulation.get_current_tick() : simulation_tick();
        for (unit* end : {_gravity_well_a, _gravity_well_b})
        {
            if (end != nullptr && end->get_gravity_well_data() != nullptr)
            {
                end->get_gravity_well_data()->on_normal_phase_lanes_mutated(simulation, _type);
            }
        }
    }

    f64 phase_lane_data::get_length() const
    {
        if (_gravity_well_a == nullptr || _gravity_well_b == nullptr)
        {
            return 0.0;
        }
        const f64 centres = (_gravity_well_a->get_position() - _gravity_well_b->get_position()).length();
        return centres - static_cast<f64>(_gravity_well_a->get_gravity_well_data()->get_phase_lanes_bounding_radius()) -
               static_cast<f64>(_gravity_well_b->get_gravity_well_data()->get_phase_lanes_bounding_radius());
    }

    unit* phase_lane_data::get_other_gravity_well(const unit* gravity_well) const
    {
        if (gravity_well == _gravity_well_a)
        {
            return _gravity_well_b;
        }
        VELK_ASSERT(gravity_well == _gravity_well_b);
        return _gravity_well_a;
    }

    bool phase_lane_data::is_blocked_for_player(simulation& simulation, player_index index) const
    {
        switch (_type)
        {
        case phase_lane_type::normal:
            return false;
        case phase_lane_type::star:
        case phase_lane_type::wormhole:
            // A player definition names no research that opens these lanes
            // yet, and without one they are open.
            return false;
        case phase_lane_type::stabilized_gravity_wells: {
            if (!index.has_value())
            {
                return true;
            }
            for (const unit* end : {_gravity_well_a, _gravity_well_b})
            {
                const gravity_well_player_data* record = end->get_gravity_well_data()->get_player_data(index);
                if (record == nullptr || record->get_usable_phase_lane_stabilizers().empty())
                {
                    return true;
                }
            }
            return false;
        }
        case phase_lane_type::ability: {
            if (!_spawner_player_index.has_value())
            {
                return false;
            }
            const player* spawner = simulation.get_players().get_player(_spawner_player_index);
            if (spawner == nullptr || !index.has_value())
            {
                return true;
            }
            const bool has_synergy = spawner->get_player_index() == index ||
                                     spawner->alliances.has_alliance(player_alliance_type::synergy, index.raw_value());
            return !has_synergy;
        }
        default:
            VELK_ASSERT(false);
            return false;
        }
    }

    void phase_lane_data::add_unit(unit& added)
    {
        VELK_ASSERT(std::find(_units.begin(), _units.end(), &added) == _units.end());
        _units.push_back(&added);
    }

    void phase_lane_data::remove_unit(unit& removed)
    {
        const auto iter = std::find(_units.begin(), _units.end(), &removed);
        VELK_ASSERT(iter != std::end(_units));
        // The lane's pips never keep a unit that left it.
        pip_groups.remove_unit(removed);
        if (iter != _units.end())
        {
            _units.erase(iter);
        }
    }

    void phase_lane_data::add_unit_to_unit_group(unit& added)
    {
        if (added.get_health().is_dead())
        {
            return;
        }
        const f32 tolerance = this_unit.get() != nullptr && this_unit.get()->get_definition()->phase_lane != nullptr
                                  ? this_unit.get()->get_definition()->phase_lane->unit_group_distance_tolerance
                                  : 0.f;
        const formation* own_formation = added.get_formation_member()._formation;
        for (phase_lane_unit_group& group : _unit_groups)
        {
            unit* const dominant = group._dominant_unit;
            if (dominant == nullptr)
            {
                continue;
            }
            if (own_formation != nullptr && own_formation == dominant->get_formation_member()._formation)
            {
                group.add_unit(added);
                return;
            }
            if (added.get_owner_player() == dominant->get_owner_player() &&
                added.get_destination_gravity_well() == dominant->get_destination_gravity_well())
            {
                // A distance that is not a number joins too.
                const f32 distance = get_distance_to(added, *dominant);
                if (!(distance >= tolerance))
                {
                    group.add_unit(added);
                    return;
                }
            }
        }
        _unit_groups.emplace_back().add_unit(added);
    }

    void phase_lane_data::remove_unit_from_unit_group(unit& removed)
    {
        for (phase_lane_unit_group& group : _unit_groups)
        {
            if (group.remove_unit(removed))
            {
                return;
            }
        }
    }

    void phase_lane_data::remove_empty_unit_groups(simulation&)
    {
        // The client's group removal notice comes with the listener's lane
        // events.
        std::erase_if(_unit_groups, [](const phase_lane_unit_group& group) { return group._units.empty(); });
    }

    void phase_lane_data::add_unit_to_player_datas(simulation&, unit& added, unit*)
    {
        if (added.get_health().is_dead())
        {
            return;
        }
        for (phase_lane_player_data& record : _player_data_array)
        {
            if (record.get_player() == nullptr)
            {
                continue;
            }
            record.get_player()->raise_visibility_version();
            if (added.get_owner_player() == record.get_player() && !added.is_fleet() &&
                !added.get_definition()->is_buff_agent)
            {
                record.add_unit(added);
            }
            else if (record.is_fully_detected())
            {
                // The last-detected view of the well the unit leaves comes
                // with the wells' last-detected data.
                ++record.detection_revision;
            }
        }
    }

    void phase_lane_data::remove_unit_from_player_datas(simulation&, unit& removed, unit*)
    {
        for (phase_lane_player_data& record : _player_data_array)
        {
            if (record.get_player() == nullptr)
            {
                continue;
            }
            record.get_player()->raise_visibility_version();
            record.remove_unit(removed);
        }
    }

    void phase_lane_data::on_lane_released(simulation& simulation)
    {
        unit* const lane = this_unit.get();
        for (unit* end : {_gravity_well_a, _gravity_well_b})
        {
            if (lane != nullptr && end != nullptr && end->get_gravity_well_data() != nullptr)
            {
                end->get_gravity_well_data()->remove_phase_lane(simulation, *lane);
            }
        }
        while (!_units.empty())
        {
            unit* const unit_to_remove = _units.front();
            VELK_ASSERT(unit_to_remove->get_current_phase_lane() == lane);
            VELK_ASSERT(unit_to_remove->get_destination_gravity_well() != nullptr);
            const std::size_t before_count = _units.size();
            change_unit_gravity_wells_and_phase_lane(
                simulation, *unit_to_remove, {nullptr, unit_to_remove->get_destination_gravity_well(), nullptr}, false);
            VELK_ASSERT(_units.size() < before_count);
            if (!(_units.size() < before_count))
            {
                // The traveller could not leave: drop it rather than loop.
                remove_unit(*unit_to_remove);
            }
            simulation.get_units().add_unattached_unit(unit_to_remove);
        }
        remove_empty_unit_groups(simulation);
        VELK_ASSERT(_unit_groups.empty());
    }

    bool phase_lane_data::check_loaded(const unit& self, std::string* error) const
    {
        const auto fail = [error](std::string text) {
            if (error != nullptr)
            {
                *error = std::move(text);
            }
            return false;
        };
        if (_gravity_well_a == nullptr || _gravity_well_b == nullptr || !_gravity_well_a->is_gravity_well() ||
            !_gravity_well_b->is_gravity_well() || _gravity_well_a == _gravity_well_b)
        {
            return fail(fmt::format("phase lane {} does not join two distinct gravity wells", self.to_string()));
        }
        if (static_cast<u32>(_type) >= static_cast<u32>(phase_lane_type::count))
        {
            return fail(fmt::format("phase lane {} has no valid type", self.to_string()));
        }
        for (const unit* each : _units)
        {
            if (each->get_current_phase_lane() != &self || each->get_destination_gravity_well() == nullptr)
            {
                return fail(fmt::format("phase lane {} lists {}, which does not travel it", self.to_string(),
                                        each->to_string()));
            }
        }
        if (const std::optional<std::size_t> misfiled = find_misfiled_player_record(_player_data_array))
        {
            return fail(fmt::format("phase lane {} files a player under index {}", self.to_string(), *misfiled));
        }
        for (const phase_lane_unit_group& group : _unit_groups)
        {
            if (group._units.empty() != (group._dominant_unit == nullptr))
            {
                return fail(fmt::format("phase lane {} has a group without a dominant unit", self.to_string()));
            }
        }
        return true;
    }

    void phase_lane_data::forget_loaded_units()
    {
        _units.clear();
        for (phase_lane_unit_group& group : _unit_groups)
        {
            group._units.clear();
            group._dominant_unit = nullptr;
        }
        _unit_groups.clear();
        for (phase_lane_player_data& record : _player_data_array)
        {
            record._alive_owned_full_detection_provided_units.clear();
            record._alive_owned_self_detection_provided_units.clear();
            record._provide_detection_ref_count = 0;
        }
        _gravity_well_a = nullptr;
        _gravity_well_b = nullptr;
    }

    void serialize(serializer& s, phase_lane_data& data)
    {
        serialize_with_default(s, "creation_tick", data._creation_tick, simulation_tick());
        serialize(s, "type", data._type);
        serialize_with_default(s, "spawner_player_index", data._spawner_player_index, player_index());
        serialize_entity_ptr(s, "gravity_well_a", data._gravity_well_a);
        serialize_entity_ptr(s, "gravity_well_b", data._gravity_well_b);
        serialize_entity_ptr_vector(s, "units", data._units);
        serialize_with_default(s, "is_marked_for_delete_tick", data._is_marked_for_delete_tick, simulation_tick());
        serialize_vector(s, "player_data_array", data._player_data_array);
        serialize_vector(s, "unit_groups", data._unit_groups);
        if (s.is_reading() && data._player_data_array.size() > 0xFFFFu)
        {
            s.get_reader().add_error(fmt::format("player_data_array holds {} records, more than player indices allow",
                                                 data._player_data_array.size()));
            data._player_data_array.clear();
        }
    }

    u32 make_checksum(const phase_lane_data& data)
    {
        u32 sum = data._creation_tick.raw_value();
        sum += static_cast<u32>(data._type);
        sum += data._spawner_player_index.raw_value();
        sum += checksum_entity_id(data._gravity_well_a) + checksum_entity_id(data._gravity_well_b);
        sum += checksum_entity_ids(data._units);
        sum += data._is_marked_for_delete_tick.raw_value();
        sum += make_list_checksum(data._player_data_array,
                                  [](const phase_lane_player_data& record) { return make_checksum(record); });
        sum += make_list_checksum(data._unit_groups,
                                  [](const phase_lane_unit_group& group) { return make_checksum(group); });
        return sum;
    }
} // namespace velk
