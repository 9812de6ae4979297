#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/simulation.h"
#include "game/simulations/target_filters/target_filter_unit_type.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/physics/unit_physics_definition.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <tuple>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 8> gravity_well_player_status_names = {
            "enemy_units_detected_at_owned_planet", "enemy_units_detected_at_unowned_planet",
            "enemy_jump_inhibitor_blocking_units",  "planet_bombed",
            "friendly_culture_being_established",   "friendly_culture_being_lost",
            "enemy_culture_being_established",      "enemy_culture_being_lost"};

        void player_data_append_unique(std::vector<unit*>& dst, unit* value)
        {
            VELK_ASSERT(std::find(std::begin(dst), std::end(dst), value) == std::end(dst));
            dst.push_back(value);
        }

        void player_data_erase_present(std::vector<unit*>& dst, unit* value)
        {
            const auto iter = std::find(std::begin(dst), std::end(dst), value);
            VELK_ASSERT(iter != std::end(dst));
            if (iter != std::end(dst))
            {
                dst.erase(iter);
            }
        }

        // Replaces the unit by the last entry; false when it was not there.
        bool player_data_swap_remove(std::vector<unit*>& dst, unit* value)
        {
            const auto iter = std::find(std::begin(dst), std::end(dst), value);
            if (iter == std::end(dst))
            {
                return false;
            }
            *iter = dst.back();
            dst.pop_back();
            return true;
        }

        bool player_data_is_real_structure(const unit& each)
        {
            return each.get_structure_data() != nullptr && !each.get_structure_data()->is_pseudo_structure();
        }

        bool player_data_is_mission_roster_unit(const unit& each)
        {
            const unit_definition& definition = *each.get_definition();
            return each.get_trade_ship_data() == nullptr && each.get_strikecraft_data() == nullptr &&
                   !player_data_is_real_structure(each) && definition.rally_point == nullptr &&
                   !each.is_special_operation_unit() && definition.physics != nullptr &&
                   definition.physics->can_move_linear;
        }

        bool player_data_is_full_detection_provider(const unit& each)
        {
            // Trade ships provide it only with their owner's research, which
            // comes with the player's detection.
            return each.get_fleet_data() == nullptr && !each.get_definition()->is_buff_agent &&
                   each.get_trade_ship_data() == nullptr;
        }

        bool player_data_is_finished(const unit& each)
        {
            return each.get_build_data() == nullptr || each.get_build_data()->get_build_percentage() >= 1.f;
        }

        bool player_data_is_friendly(const player& record_player, const player& owner)
        {
            return &record_player == &owner ||
                   record_player.alliances.has_alliance(player_alliance_type::cease_fire,
                                                        owner.get_player_index().raw_value());
        }

        bool player_data_has_synergy(const player& record_player, const player& owner)
        {
            return &record_player == &owner ||
                   owner.alliances.has_alliance(player_alliance_type::synergy,
                                                record_player.get_player_index().raw_value());
        }

        bool player_data_is_playable(const player& owner)
        {
            return owner.get_player_index().has_value() && owner.get_player_index().value() < playable_player_count;
        }

        u32 make_checksum_dead_unit_data(const gravity_well_dead_unit_data& data)
        {
            u32 sum = data.unit_definition != nullptr ? checksum_text(data.unit_definition->get_name()) : 0u;
            sum += data.id + data.made_dead_tick.raw_value() + fletcher32_of(data.gravity_well_offset);
            sum += data.experience.has_value() ? fletcher32_of(*data.experience) + 1u : 0u;
            return sum;
        }

        void serialize_optional_status(serializer& s, std::string_view key,
                                       std::optional<gravity_well_player_status>& status)
        {
            serialize_optional(s, key, status);
        }
    } // namespace

    void serialize(serializer& s, gravity_well_dead_unit_data& data)
    {
        serialize_definition_ptr<unit_definition>(s, "unit_definition", data.unit_definition);
        serialize(s, "id", data.id);
        serialize_with_default(s, "made_dead_tick", data.made_dead_tick, simulation_tick());
        serialize_finite_float3(s, "gravity_well_offset", data.gravity_well_offset);
        serialize_optional_finite(s, "experience", data.experience);
    }

    std::string_view to_string(gravity_well_player_status status)
    {
        const u32 index = static_cast<u32>(status);
        return index < gravity_well_player_status_names.size() ? gravity_well_player_status_names[index] : "???";
    }

    gravity_well_player_data::~gravity_well_player_data()
    {
        VELK_ASSERT(_alive_owned_units.empty());
        VELK_ASSERT(_alive_owned_full_detection_provided_units.empty());
        VELK_ASSERT(_alive_owned_notification_providing_units.empty());
        VELK_ASSERT(_alive_owned_detached_from_planet_unit_factories.empty());
        VELK_ASSERT(_alive_owned_mission_roster_units.empty());
        VELK_ASSERT(_alive_owned_envoys.empty());
        VELK_ASSERT(_alive_owned_trade_ships.empty());
        VELK_ASSERT(_alive_owned_non_strikecraft.empty());
        VELK_ASSERT(_attackable_enemy_units.empty());
        VELK_ASSERT(_attackable_enemy_starbases.empty());
        VELK_ASSERT(_attackable_friendly_units.empty());
        VELK_ASSERT(_potential_ship_component_shops.empty());
        VELK_ASSERT(_fleets.empty());
        VELK_ASSERT(_usable_phase_lane_stabilizers.empty());
        VELK_ASSERT(_phase_resonance_synchronizers.empty());
        VELK_ASSERT(_enemy_playable_player_with_attack_role_unit_count == 0);
        VELK_ASSERT(_will_notify_enemy_player_unit_supply == 0);
        for (const u64 count : _unit_count_per_friendly_player)
        {
            VELK_ASSERT(count == 0);
        }
        VELK_ASSERT(_allied_player_count_with_units == 0);
        VELK_ASSERT(_incoming_owned_attack_gravity_well_ship_supply_cost == 0);
        VELK_ASSERT(!have_any_alive_owned_trade_ships_been_damaged);
        VELK_ASSERT(_provide_detection_ref_count == 0);
    }

    bool gravity_well_player_data::is_fully_detected() const
    {
        return std::max(best_detection_provided_by_this_player, best_detection_provided_by_allied_players) == 2;
    }

    void gravity_well_player_data::add_unit(simulation& simulation, unit&, unit& added, player* owner, bool is_built)
    {
        if (_player == nullptr || added.get_health().is_dead())
        {
            return;
        }
        _player->raise_visibility_version();
        const unit_definition& definition = *added.get_definition();
        unit* const value = &added;
        bool did_full_detection_change = false;
        if (owner == _player)
        {
            // Discovering the owner by players that see the well comes with
            // the players' detection.
            player_data_append_unique(_alive_owned_units, value);
            if (!player_data_is_real_structure(added) && definition.unit_factory != nullptr)
            {
                _alive_owned_detached_from_planet_unit_factories.push_back(value);
            }
            if (player_data_is_mission_roster_unit(added))
            {
                _alive_owned_mission_roster_units.push_back(value);
            }
            if (definition.is_envoy)
            {
                _alive_owned_envoys.push_back(value);
            }
            if (added.get_trade_ship_data() != nullptr)
            {
                _alive_owned_trade_ships.push_back(value);
            }
            if (definition.strikecraft == nullptr)
            {
                _alive_owned_non_strikecraft.push_back(value);
            }
            if (player_data_is_full_detection_provider(added))
            {
                player_data_append_unique(_alive_owned_full_detection_provided_units, value);
                did_full_detection_change = true;
                ++detection_revision;
            }
            if (!added.is_special_operation_unit())
            {
                player_data_append_unique(_alive_owned_notification_providing_units, value);
            }
            _unit_counts_by_tag.add_unit(definition);
            if (added.get_fleet_data() != nullptr)
            {
                _fleets.push_back(value);
            }
            if (definition.is_phase_resonance_synchronizer && is_built)
            {
                _phase_resonance_synchronizers.push_back(value);
            }
        }
        if (definition.is_phase_lane_stabilizer && player_data_is_finished(added) && owner != nullptr &&
            player_data_has_synergy(*_player, *owner))
        {
            _usable_phase_lane_stabilizers.push_back(value);
        }
        if (!did_full_detection_change && is_fully_detected())
        {
            ++detection_revision;
        }
        if (definition.health != nullptr && !added.is_fully_unbuilt() && owner != nullptr)
        {
            const i32 supply = definition.get_supply_cost();
            if (player_data_is_friendly(*_player, *owner))
            {
                player_data_append_unique(_attackable_friendly_units, value);
                if (is_built)
                {
                    _friendly_fleet_info.add_unit(added);
                }
                if (player_data_is_playable(*owner))
                {
                    if (++_unit_count_per_friendly_player[owner->get_player_index().value()] == 1)
                    {
                        on_friendly_player_presence_changed(simulation, *owner, true);
                    }
                }
            }
            else
            {
                player_data_append_unique(_attackable_enemy_units, value);
                if (is_built)
                {
                    _enemy_fleet_info.add_unit(added);
                }
                if (player_data_is_playable(*owner) && definition.ship_roles.has_combat_role)
                {
                    ++_enemy_playable_player_with_attack_role_unit_count;
                }
                if (definition.target_filter_unit_type == target_filter_unit_type::starbase)
                {
                    player_data_append_unique(_attackable_enemy_starbases, value);
                }
                if (_attackable_enemy_units.size() == 1)
                {
                    for (unit* own : _alive_owned_units)
                    {
                        run_unit_buff_trigger(simulation, *own,
                                              "on_current_spawner_current_gravity_well_occupied_with_enemy_units",
                                              true);
                    }
                }
                if (added.will_notify_enemy_player_when_entering_gravity_well())
                {
                    // The arrival notice at the player's planet comes with
                    // the client's notifications.
                    _will_notify_enemy_player_unit_supply += supply;
                }
            }
        }
        if (definition.ship_component_shop != nullptr && owner != nullptr && player_data_has_synergy(*_player, *owner))
        {
            _potential_ship_component_shops.push_back(value);
        }
    }

    void gravity_well_player_data::remove_unit(simulation& simulation, unit&, unit& removed, player* owner,
                                               bool is_built)
    {
        if (_player == nullptr)
        {
            return;
        }
        _player->raise_visibility_version();
        const unit_definition& definition = *removed.get_definition();
        unit* const value = &removed;
        bool did_full_detection_change = false;
        if (player_data_swap_remove(_alive_owned_units, value))
        {
            if (!player_data_is_real_structure(removed) && definition.unit_factory != nullptr)
            {
                player_data_erase_present(_alive_owned_detached_from_planet_unit_factories, value);
            }
            if (player_data_is_mission_roster_unit(removed))
            {
                player_data_erase_present(_alive_owned_mission_roster_units, value);
            }
            if (definition.is_envoy)
            {
                player_data_erase_present(_alive_owned_envoys, value);
            }
            if (removed.get_trade_ship_data() != nullptr)
            {
                player_data_erase_present(_alive_owned_trade_ships, value);
                if (_alive_owned_trade_ships.empty())
                {
                    have_any_alive_owned_trade_ships_been_damaged = false;
                }
            }
            if (definition.strikecraft == nullptr)
            {
                player_data_erase_present(_alive_owned_non_strikecraft, value);
            }
            if (player_data_swap_remove(_alive_owned_full_detection_provided_units, value))
            {
                did_full_detection_change = true;
                ++detection_revision;
            }
            if (!removed.is_special_operation_unit())
            {
                player_data_erase_present(_alive_owned_notification_providing_units, value);
            }
            _unit_counts_by_tag.remove_unit(definition);
            if (removed.get_fleet_data() != nullptr)
            {
                player_data_erase_present(_fleets, value);
            }
            if (definition.is_phase_resonance_synchronizer)
            {
                player_data_swap_remove(_phase_resonance_synchronizers, value);
            }
        }
        if (definition.is_phase_lane_stabilizer)
        {
            player_data_swap_remove(_usable_phase_lane_stabilizers, value);
        }
        if (!did_full_detection_change && is_fully_detected())
        {
            ++detection_revision;
        }
        if (definition.health != nullptr && !removed.is_fully_unbuilt())
        {
            const i32 supply = definition.get_supply_cost();
            if (player_data_swap_remove(_attackable_friendly_units, value))
            {
                if (is_built)
                {
                    _friendly_fleet_info.remove_unit(removed);
                }
                if (owner != nullptr && player_data_is_playable(*owner))
                {
                    u64& count = _unit_count_per_friendly_player.at(owner->get_player_index().value());
                    VELK_ASSERT(count > 0);
                    if (count > 0 && --count == 0)
                    {
                        on_friendly_player_presence_changed(simulation, *owner, false);
                    }
                }
            }
            else if (player_data_swap_remove(_attackable_enemy_units, value))
            {
                if (is_built)
                {
                    _enemy_fleet_info.remove_unit(removed);
                }
                if (owner != nullptr && player_data_is_playable(*owner) && definition.ship_roles.has_combat_role)
                {
                    VELK_ASSERT(_enemy_playable_player_with_attack_role_unit_count > 0);
                    --_enemy_playable_player_with_attack_role_unit_count;
                }
                if (definition.target_filter_unit_type == target_filter_unit_type::starbase)
                {
                    player_data_erase_present(_attackable_enemy_starbases, value);
                }
                if (_attackable_enemy_units.empty())
                {
                    for (unit* own : _alive_owned_units)
                    {
                        run_unit_buff_trigger(simulation, *own,
                                              "on_current_spawner_current_gravity_well_unoccupied_with_enemy_units",
                                              true);
                    }
                }
                if (removed.will_notify_enemy_player_when_entering_gravity_well() && supply >= 1)
                {
                    VELK_ASSERT(_will_notify_enemy_player_unit_supply > 0);
                    _will_notify_enemy_player_unit_supply -= supply;
                }
            }
        }
        if (definition.ship_component_shop != nullptr)
        {
            player_data_swap_remove(_potential_ship_component_shops, value);
        }
    }

    void gravity_well_player_data::add_incoming_unit(simulation&, const unit& incoming)
    {
        const unit_definition& definition = *incoming.get_definition();
        _unit_counts_by_tag.add_unit(definition);
        if (definition.ship_roles.has_combat_role)
        {
            _incoming_owned_attack_gravity_well_ship_supply_cost += definition.get_supply_cost();
        }
    }

    void gravity_well_player_data::remove_incoming_unit(simulation&, const unit& incoming)
    {
        const unit_definition& definition = *incoming.get_definition();
        _unit_counts_by_tag.remove_unit(definition);
        if (definition.ship_roles.has_combat_role)
        {
            _incoming_owned_attack_gravity_well_ship_supply_cost -= definition.get_supply_cost();
            VELK_ASSERT(_incoming_owned_attack_gravity_well_ship_supply_cost >= 0);
        }
    }

    void gravity_well_player_data::on_friendly_player_presence_changed(simulation& simulation, const player& changed,
                                                                       bool entered)
    {
        if (&changed == _player)
        {
            return;
        }
        if (entered)
        {
            ++_allied_player_count_with_units;
        }
        else
        {
            VELK_ASSERT(_allied_player_count_with_units > 0);
            if (_allied_player_count_with_units > 0)
            {
                --_allied_player_count_with_units;
            }
        }
        for (unit* own : _alive_owned_units)
        {
            run_unit_buff_trigger(simulation, *own,
                                  "on_current_spawner_current_gravity_well_allied_player_count_changed", false);
            // A planet's buff modifiers may count the allied players here;
            // the other modifiers that depend on the surroundings come with
            // modifiers.
            if (planet_data* planet = own->get_planet_data())
            {
                planet->update_buff_modifier_values(simulation);
            }
        }
    }

    void gravity_well_player_data::update_provide_detection_ref_count(simulation&, unit&, bool add)
    {
        if (add)
        {
            ++_provide_detection_ref_count;
        }
        else
        {
            VELK_ASSERT(_provide_detection_ref_count > 0);
            if (_provide_detection_ref_count > 0)
            {
                --_provide_detection_ref_count;
            }
        }
        ++detection_revision;
    }

    void gravity_well_player_data::add_resurrectable_unit(simulation&, unit& gravity_well, unit& dead_unit)
    {
        VELK_ASSERT(dead_unit.get_health().is_dead());
        VELK_ASSERT(&gravity_well == dead_unit.get_current_gravity_well());
        // Which kinds may come back is the health part's and the uniforms';
        // they come with resurrection.
        const u32 id = dead_unit.get_id().raw_value();
        const bool already_in_resurrectable_unit_data =
            std::any_of(_dead_unit_data.begin(), _dead_unit_data.end(),
                        [id](const gravity_well_dead_unit_data& each) { return each.id == id; });
        if (!VELK_CHECK(!already_in_resurrectable_unit_data))
        {
            return;
        }
        gravity_well_dead_unit_data& entry = _dead_unit_data.emplace_back();
        entry.unit_definition = dead_unit.get_definition();
        entry.id = id;
        entry.gravity_well_offset = (dead_unit.get_position() - gravity_well.get_position()).to_float3();
    }

    std::optional<gravity_well_player_status> gravity_well_player_data::get_status(simulation& simulation,
                                                                                   unit& gravity_well) const
    {
        const gravity_well_data& well = *gravity_well.get_gravity_well_data();
        const unit* primary = well.get_primary_fixture();
        if (primary != nullptr && primary->is_planet() && primary->get_owner_player() == _player &&
            _will_notify_enemy_player_unit_supply >= 1)
        {
            // The planet's last-bombed tick comes with planet bombing.
            return gravity_well_player_status::enemy_units_detected_at_owned_planet;
        }
        if (!_alive_owned_notification_providing_units.empty() && _friendly_fleet_info.has_combat_ships())
        {
            for (const unit* inhibitor : well.get_built_jump_inhibitors())
            {
                const player* owner = inhibitor->get_owner_player();
                if (owner != nullptr && owner != _player && !player_data_is_friendly(*_player, *owner))
                {
                    return gravity_well_player_status::enemy_jump_inhibitor_blocking_units;
                }
            }
            if (_will_notify_enemy_player_unit_supply > 0 && _enemy_fleet_info.has_combat_ships())
            {
                return gravity_well_player_status::enemy_units_detected_at_unowned_planet;
            }
        }
        return get_culture_status(simulation);
    }

    std::optional<gravity_well_player_status> gravity_well_player_data::get_culture_status(
        const simulation& simulation) const
    {
        const gravity_well_culture_data& culture = last_detected_data.culture_data;
        if (!culture.dominant_player_index.has_value() || culture.is_dominant_player_established)
        {
            return std::nullopt;
        }
        const player* dominant = simulation.get_players().get_player(culture.dominant_player_index);
        const bool is_enemy =
            dominant != nullptr && dominant->get_alliance_relationship(simulation, _player->get_player_index()) ==
                                       player_alliance_relationship::enemy;
        const std::optional<f32> rate = culture.player_culture_rates.find_rate(culture.dominant_player_index);
        if (!culture.player_culture_rates.are_player_rates_recently_updated(simulation) || !rate.has_value() ||
            !(*rate > 0.f))
        {
            return is_enemy ? gravity_well_player_status::enemy_culture_being_lost
                            : gravity_well_player_status::friendly_culture_being_lost;
        }
        return is_enemy ? gravity_well_player_status::enemy_culture_being_established
                        : gravity_well_player_status::friendly_culture_being_established;
    }

    void gravity_well_player_data::update_status(std::optional<gravity_well_player_status> status)
    {
        if (status != _current_status)
        {
            _previous_status = _current_status;
            _current_status = status;
        }
    }

    void gravity_well_player_data::swap_state(gravity_well_player_data& other) noexcept
    {
        const auto fields = [](gravity_well_player_data& data) {
            return std::tie(
                data._player, data.is_existence_known, data.best_detection_provided_by_this_player,
                data.best_detection_provided_by_allied_players, data.last_detected_tick, data.last_detected_data,
                data._alive_owned_units, data._alive_owned_full_detection_provided_units,
                data._alive_owned_notification_providing_units, data._alive_owned_detached_from_planet_unit_factories,
                data._alive_owned_mission_roster_units, data._alive_owned_envoys, data._alive_owned_trade_ships,
                data._alive_owned_non_strikecraft, data._attackable_enemy_units, data._attackable_enemy_starbases,
                data._attackable_friendly_units, data._potential_ship_component_shops, data._fleets,
                data._usable_phase_lane_stabilizers, data._phase_resonance_synchronizers, data.attackable_enemy_grid,
                data.attackable_friendly_grid, data._friendly_fleet_info, data._enemy_fleet_info,
                data._enemy_playable_player_with_attack_role_unit_count, data._will_notify_enemy_player_unit_supply,
                data._unit_counts_by_tag, data._unit_count_per_friendly_player, data._allied_player_count_with_units,
                data._incoming_owned_attack_gravity_well_ship_supply_cost,
                data.have_any_alive_owned_trade_ships_been_damaged, data._provide_detection_ref_count,
                data._current_status, data._previous_status, data._dead_unit_data, data.mission_roster_idle_start_tick,
                data.detection_revision);
        };
        auto mine = fields(*this);
        auto theirs = fields(other);
        mine.swap(theirs);
    }

    void gravity_well_player_data::forget_everything()
    {
        for (std::vector<unit*>* list :
             {&_alive_owned_units, &_alive_owned_full_detection_provided_units,
              &_alive_owned_notification_providing_units, &_alive_owned_detached_from_planet_unit_factories,
              &_alive_owned_mission_roster_units, &_alive_owned_envoys, &_alive_owned_trade_ships,
              &_alive_owned_non_strikecraft, &_attackable_enemy_units, &_attackable_enemy_starbases,
              &_attackable_friendly_units, &_potential_ship_component_shops, &_fleets, &_usable_phase_lane_stabilizers,
              &_phase_resonance_synchronizers})
        {
            list->clear();
        }
        attackable_enemy_grid.update({}, false, false);
        attackable_friendly_grid.update({}, false, false);
        _friendly_fleet_info = {};
        _enemy_fleet_info = {};
        _enemy_playable_player_with_attack_role_unit_count = 0;
        _will_notify_enemy_player_unit_supply = 0;
        _unit_counts_by_tag = {};
        _unit_count_per_friendly_player = {};
        _allied_player_count_with_units = 0;
        _incoming_owned_attack_gravity_well_ship_supply_cost = 0;
        have_any_alive_owned_trade_ships_been_damaged = false;
        _provide_detection_ref_count = 0;
    }

    void serialize(serializer& s, gravity_well_player_data& data)
    {
        serialize_entity_ptr(s, "player", data._player);
        serialize(s, "is_existence_known", data.is_existence_known);
        begin_object(s, "detection_state");
        serialize(s, "best_detection_provided_by_this_player", data.best_detection_provided_by_this_player);
        serialize(s, "best_detection_provided_by_allied_players", data.best_detection_provided_by_allied_players);
        end_object(s);
        serialize_with_default(s, "last_detected_tick", data.last_detected_tick, simulation_tick());
        serialize_gravity_well_last_detected_data(s, "last_detected_data", data.last_detected_data);
        serialize_entity_ptr_vector(s, "alive_owned_units", data._alive_owned_units);
        serialize_entity_ptr_vector(s, "alive_owned_full_detection_provided_units",
                                    data._alive_owned_full_detection_provided_units);
        serialize_entity_ptr_vector(s, "alive_owned_notification_providing_units",
                                    data._alive_owned_notification_providing_units);
        serialize_entity_ptr_vector(s, "alive_owned_detached_from_planet_unit_factories",
                                    data._alive_owned_detached_from_planet_unit_factories);
        serialize_entity_ptr_vector(s, "alive_owned_mission_roster_units", data._alive_owned_mission_roster_units);
        serialize_entity_ptr_vector(s, "alive_owned_envoys", data._alive_owned_envoys);
        serialize_entity_ptr_vector(s, "alive_owned_trade_ships", data._alive_owned_trade_ships);
        serialize_entity_ptr_vector(s, "alive_owned_non_strikecraft", data._alive_owned_non_strikecraft);
        serialize_entity_ptr_vector(s, "attackable_enemy_units", data._attackable_enemy_units);
        serialize_entity_ptr_vector(s, "attackable_enemy_starbases", data._attackable_enemy_starbases);
        serialize_entity_ptr_vector(s, "attackable_friendly_units", data._attackable_friendly_units);
        serialize_entity_ptr_vector(s, "potential_ship_component_shops", data._potential_ship_component_shops);
        serialize_entity_ptr_vector(s, "fleets", data._fleets);
        serialize_entity_ptr_vector(s, "usable_phase_lane_stabilizers", data._usable_phase_lane_stabilizers);
        serialize_entity_ptr_vector(s, "phase_resonance_synchronizers", data._phase_resonance_synchronizers);
        for (const auto& [key, grid] : {std::pair{"attackable_enemy_grid", &data.attackable_enemy_grid},
                                        std::pair{"attackable_friendly_grid", &data.attackable_friendly_grid}})
        {
            begin_object(s, key);
            serialize_cells(s, "cells", *grid);
            end_object(s);
        }
        serialize(s, "friendly_fleet_info", data._friendly_fleet_info);
        serialize(s, "enemy_fleet_info", data._enemy_fleet_info);
        serialize(s, "enemy_playable_player_with_attack_role_unit_count",
                  data._enemy_playable_player_with_attack_role_unit_count);
        serialize(s, "will_notify_enemy_player_unit_supply", data._will_notify_enemy_player_unit_supply);
        serialize_unit_counts_by_tag(s, "unit_counts_by_tag", data._unit_counts_by_tag);
        serialize(s, "unit_count_per_friendly_player", data._unit_count_per_friendly_player);
        serialize(s, "allied_player_count_with_units", data._allied_player_count_with_units);
        serialize(s, "incoming_owned_attack_gravity_well_ship_supply_cost",
                  data._incoming_owned_attack_gravity_well_ship_supply_cost);
        serialize(s, "have_any_alive_owned_trade_ships_been_damaged",
                  data.have_any_alive_owned_trade_ships_been_damaged);
        serialize(s, "provide_detection_ref_count", data._provide_detection_ref_count);
        begin_object(s, "status_summary");
        serialize_optional_status(s, "current_status", data._current_status);
        serialize_optional_status(s, "previous_status", data._previous_status);
        end_object(s);
        serialize_vector(s, "dead_unit_data", data._dead_unit_data);
        serialize_with_default(s, "mission_roster_idle_start_tick", data.mission_roster_idle_start_tick,
                               simulation_tick());
    }

    u32 make_checksum(const gravity_well_player_data& data)
    {
        u32 sum = checksum_entity_id(data._player);
        sum += checksum_bool(data.is_existence_known);
        sum += data.best_detection_provided_by_this_player + data.best_detection_provided_by_allied_players;
        sum += data.last_detected_tick.raw_value();
        sum += make_checksum(data.last_detected_data);
        for (const std::vector<unit*>* list :
             {&data._alive_owned_units, &data._alive_owned_full_detection_provided_units,
              &data._alive_owned_notification_providing_units, &data._alive_owned_detached_from_planet_unit_factories,
              &data._alive_owned_mission_roster_units, &data._alive_owned_envoys, &data._alive_owned_trade_ships,
              &data._alive_owned_non_strikecraft, &data._attackable_enemy_units, &data._attackable_enemy_starbases,
              &data._attackable_friendly_units, &data._potential_ship_component_shops, &data._fleets,
              &data._usable_phase_lane_stabilizers, &data._phase_resonance_synchronizers})
        {
            sum += checksum_entity_ids(*list);
        }
        sum += data.attackable_enemy_grid.make_checksum() + data.attackable_friendly_grid.make_checksum();
        sum += data._friendly_fleet_info.get_checksum() + data._enemy_fleet_info.get_checksum();
        sum += fletcher32_of(data._enemy_playable_player_with_attack_role_unit_count);
        sum += static_cast<u32>(data._will_notify_enemy_player_unit_supply);
        sum += make_checksum_unit_counts_by_tag(data._unit_counts_by_tag);
        sum += make_list_checksum(data._unit_count_per_friendly_player, [](u64 count) { return fletcher32_of(count); });
        sum += fletcher32_of(data._allied_player_count_with_units);
        sum += static_cast<u32>(data._incoming_owned_attack_gravity_well_ship_supply_cost);
        sum += checksum_bool(data.have_any_alive_owned_trade_ships_been_damaged);
        sum += fletcher32_of(data._provide_detection_ref_count);
        sum += data._current_status.has_value() ? static_cast<u32>(*data._current_status) : 0u;
        sum += data._previous_status.has_value() ? static_cast<u32>(*data._previous_status) : 0u;
        sum += make_list_checksum(data._dead_unit_data, make_checksum_dead_unit_data);
        sum += data.mission_roster_idle_start_tick.raw_value();
        return sum;
    }
} // namespace velk
