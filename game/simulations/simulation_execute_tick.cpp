#include "engine/debugging/profile_zone.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_counter_sample.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/loot/unit_loot_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_functions.h"
#include "game/simulations/units/phase_resonance/unit_phase_resonance_data.h"
#include "game/simulations/units/rally_points/rally_point_data.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/torpedos/torpedo_data.h"
#include "game/simulations/units/trade/trade_ship_data.h"

#include <thread>

namespace velk
{
    void simulation::execute_tick(simulation_command_callback command_callback)
    {
        {
            const simulation_counter_sample sample(get_counter(counter::execute_tick));
            const profile_zone zone("execute_tick");
            run_execute_tick_phases(command_callback);
        }
        command_callback = nullptr;
    }

    bool simulation::is_interval_due(const simulation_subsystem_update_interval& interval) const
    {
        return interval.ticks != 0 && _time.get_current_tick() % interval.ticks == 0;
    }

    void simulation::run_execute_tick_phases(simulation_command_callback& command_callback)
    {
        VELK_ASSERT(!_units.has_any_create_unit_staged());
        VELK_ASSERT(!_units.has_any_release_unit_staged());
        if (!_execute_tick_thread.has_value())
        {
            _execute_tick_thread = std::this_thread::get_id();
        }
        _time.advance_tick();
        const simulation_tick tick = _time.get_current_tick();
        if (_audit_record.is_active())
        {
            _audit_record.advance_frame(tick);
        }
        if (command_callback)
        {
            const simulation_counter_sample sample(get_counter(counter::execute_commands));
            const profile_zone zone("execute_commands");
            command_callback(tick);
        }
        const simulation_time_constants& constants = _time_constants;
        if (!_is_mock_simulation)
        {
            update_unit_move();
        }
        update_player_detection();
        if (!_is_mock_simulation && is_interval_due(constants.culture_update_interval))
        {
            update_culture();
        }
        if (!_is_mock_simulation && is_interval_due(constants.gravity_well_data_update_interval))
        {
            update_gravity_well_datas();
        }
        update_unit_ai();
        if (!_is_mock_simulation && is_interval_due(constants.unit_orders_update_interval))
        {
            update_unit_orders();
        }
        if (is_interval_due(constants.unit_physics_update_interval))
        {
            update_unit_physics();
        }
        if (!_is_mock_simulation)
        {
            const simulation_counter_sample sample(get_counter(counter::update_unit_spatial_and_collision));
            const profile_zone zone("update_unit_spatial_and_collision");
            update_unit_spatial_and_collision(_units._spatial_and_collision_update_buckets.get_bucket_for_tick(tick));
        }
        if (!_is_mock_simulation && is_interval_due(constants.player_alliance_offers_update_interval))
        {
            const profile_zone zone("update_player_alliance_offers");
            _players.get_alliance_offer_manager().update(*this);
        }
        if (is_interval_due(constants.player_explore_update_interval))
        {
            const profile_zone zone("update_player_explore");
            for (player* each : _players.get_playable_players())
            {
                each->explore.update(*this);
            }
        }
        if (is_interval_due(constants.player_assets_update_interval))
        {
            const profile_zone zone("update_player_assets");
            for (player* each : _players.get_all_players())
            {
                each->assets.update(*this, constants.player_assets_update_interval.get_seconds());
            }
        }
        if (is_interval_due(constants.player_exotic_deliverable_update_interval))
        {
            const profile_zone zone("update_player_player_exotic_deliverable_building");
            for (player* each : _players.get_playable_players())
            {
                each->exotics.update_exotic_factories();
                each->exotics.update_deliverables(*this, *each,
                                                  constants.player_exotic_deliverable_update_interval.get_seconds());
            }
        }
        if (is_interval_due(constants.player_research_update_interval))
        {
            const profile_zone zone("update_player_research");
            for (player* each : _players.get_playable_players())
            {
                each->research.update(*this, *each, constants.player_research_update_interval.get_seconds());
            }
        }
        update_player_ai();
        if (is_interval_due(constants.player_automation_update_interval))
        {
            update_player_automation();
        }
        {
            const profile_zone zone("update_player_missions");
            for (player* each : _players.get_all_players())
            {
                each->missions.update(*this, constants.player_missions_update_interval, tick);
            }
        }
        if (!_is_mock_simulation && is_player_victory_enabled &&
            is_interval_due(constants.player_victory_update_interval))
        {
            const profile_zone zone("update_player_victory");
            update_player_victory(*this);
        }
        if (is_interval_due(constants.player_influence_update_interval))
        {
            update_player_influence();
        }
        if (is_interval_due(constants.player_unity_mana_update_interval))
        {
            update_player_unity_mana();
        }
        if (is_interval_due(constants.player_rankings_update_interval))
        {
            const profile_zone zone("update_player_rankings");
            for (u32 kind = 0; kind < 3; ++kind)
            {
                _players.update_rankings(static_cast<player_ranking_type>(kind));
            }
        }
        if (is_interval_due(constants.player_modifiers_update_interval))
        {
            update_player_modifiers();
        }
        if (!_is_mock_simulation && is_interval_due(constants.npc_auction_update_interval))
        {
            update_npc_auction();
        }
        update_planets();
        update_phase_lanes();
        if (is_interval_due(constants.passive_abilities_update_interval))
        {
            const profile_zone zone("update_passive_abilities");
            for (ability* each : _abilities.get_abilities_with_passive_actions())
            {
                each->update_passive(*this, false);
            }
        }
        if (is_interval_due(constants.active_abilities_update_interval))
        {
            const profile_zone zone("update_active_abilities");
            for (ability* each : _abilities.get_abilities_with_active_actions())
            {
                each->update_active(*this);
            }
        }
        if (is_interval_due(constants.buffs_update_interval))
        {
            update_buffs();
        }
        if (is_interval_due(constants.buff_agents_update_interval))
        {
            const profile_zone zone("update_buff_agents");
            for (unit* each : _units._buff_agents)
            {
                const unit_buffs& buffs = each->get_buffs();
                if (!each->get_health().is_dead() && buffs.pending_buffs.empty() && buffs.active_buffs.empty())
                {
                    each->get_health().try_make_dead(*this, unit_death_context{});
                }
            }
        }
        if (is_interval_due(constants.self_building_units_update_interval))
        {
            const profile_zone zone("update_self_building_units");
            std::vector<unit*>& units = _units._unbuilt_self_building_units;
            for (std::size_t i = 0; i < units.size();)
            {
                unit_build_data& build = *units[i]->get_build_data();
                build.try_reserve_exotics();
                if (build.update_self_building(*this, constants.self_building_units_update_interval.get_seconds()))
                {
                    units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
                }
                else
                {
                    ++i;
                }
            }
        }
        update_weapons();
        update_formations();
        update_pending_damage();
        {
            const profile_zone zone("update_pending_planet_bombing");
            _pending_planet_bombing_manager.update(*this);
        }
        update_unit_health();
        update_unit_weapons();
        update_unit_antimatter();
        update_unit_phase_resonance();
        update_unit_permissions();
        update_unit_factories();
        if (is_interval_due(constants.torpedos_update_interval))
        {
            update_torpedos();
        }
        if (is_interval_due(constants.carriers_update_interval))
        {
            const profile_zone zone("update_carriers");
            for (unit* each : _units._carriers)
            {
                each->get_carrier_data()->update(*this, constants.carriers_update_interval.get_seconds());
            }
        }
        if (is_interval_due(constants.strikecrafts_update_interval))
        {
            const profile_zone zone("update_strikecrafts");
            for (unit* each : _units._strikecrafts)
            {
                each->get_strikecraft_data()->update(*this);
            }
        }
        if (is_interval_due(constants.trade_ports_update_interval))
        {
            update_trade_ports();
        }
        if (is_interval_due(constants.trade_ships_update_interval))
        {
            const profile_zone zone("update_trade_ships");
            for (unit* each : _units._trade_ships)
            {
                each->get_trade_ship_data()->update(*this);
            }
        }
        if (is_interval_due(constants.rally_point_update_interval))
        {
            const profile_zone zone("update_rally_points");
            for (unit* each : _units._rally_points)
            {
                if (rally_point_data* rally_point = each->get_rally_point_data())
                {
                    rally_point->update(*this);
                }
            }
        }
        if (is_interval_due(constants.loot_unit_update_interval))
        {
            const profile_zone zone("update_loot_units");
            for (unit* each : _units._loot_units)
            {
                each->get_loot_data()->update(*this, constants.loot_unit_update_interval.get_seconds());
            }
        }
        if (is_interval_due(constants.special_operation_unit_update_interval))
        {
            const profile_zone zone("update_special_operation_units");
            for (unit* each : _units._special_operation_units)
            {
                each->get_special_operation_unit_data()->update(*this, *each);
            }
        }
        if (is_interval_due(constants.scripts_update_interval))
        {
            const profile_zone zone("update_scripts");
            for (const std::unique_ptr<script>& each : _scripts.get_scripts())
            {
                if (each->has_function("on_update"))
                {
                    each->call_function_for_update("on_update", _scripts.get_context(),
                                                   static_cast<f64>(constants.scripts_update_interval.get_seconds()));
                }
            }
        }
        update_unit_items();
        if (is_interval_due(constants.remove_empty_phase_lane_unit_groups_interval))
        {
            const profile_zone zone("remove_empty_phase_lane_unit_groups");
            for (unit* each : _units._all_phase_lanes)
            {
                each->get_phase_lane_data()->remove_empty_unit_groups(*this);
            }
        }
        if (is_interval_due(constants.player_statistics_snapshot_interval))
        {
            take_player_statistics_snapshot();
        }
        handle_consumable_unit_items();
        _units.spawn_debris_of_due_dead_units();
        _units.release_due_debris_units();
        _units.release_due_dead_units();
        commit_units_at_end_of_tick();
        VELK_ASSERT(!_units.has_any_create_unit_staged());
    }

    void simulation::commit_units_at_end_of_tick()
    {
        _units.commit_create_units();
        _units.commit_release_units();
        if (!_gravity_wells_with_removed_units.empty())
        {
            update_gravity_wells_after_units_released(_gravity_wells_with_removed_units);
            _gravity_wells_with_removed_units.clear();
        }
    }

    void simulation::update_player_detection()
    {
        const simulation_counter_sample sample(get_counter(counter::update_player_detection));
        const profile_zone zone("update_player_detection");
        for (player* each : _players.get_detection_update_buckets().get_bucket_for_tick(_time.get_current_tick()))
        {
            for (unit* gravity_well : each->detection.get_gravity_wells())
            {
                each->detection.update_gravity_well_planets(*this, *gravity_well);
            }
        }
    }

    void simulation::update_phase_lanes()
    {
        const simulation_counter_sample sample(get_counter(counter::update_phase_lanes));
        const profile_zone zone("update_phase_lanes");
        bool is_changed = false;
        if (_options.get(simulation_bool_option::can_gravity_wells_move))
        {
            const std::vector<unit*>& bucket =
                _units._phase_lanes_update_buckets.get_bucket_for_tick(_time.get_current_tick());
            is_changed = try_add_new_phase_lanes(*this, bucket, _units._gravity_wells);
            is_changed = fixup_invalid_phase_lanes(*this, bucket, 3) || is_changed;
        }
        is_changed = release_phase_lanes_marked_for_delete(*this) || is_changed;
        if (is_changed)
        {
            move_handle_phase_lanes_changed(*this);
        }
    }

    void simulation::update_unit_weapons()
    {
        const profile_zone zone("update_unit_weapons");
        for (unit* each : _units._unit_weapons_update_buckets.get_bucket_for_tick(_time.get_current_tick()))
        {
            each->get_weapons().update_modifier_values();
        }
    }

    void simulation::update_unit_phase_resonance()
    {
        const profile_zone zone("update_unit_phase_resonance");
        const simulation_tick tick = _time.get_current_tick();
        for (unit* each : _units._unit_phase_resonance_update_buckets.get_bucket_for_tick(tick))
        {
            unit_phase_resonance_data& resonance = *each->get_phase_resonance_data();
            if (resonance.is_active() && resonance.get_expire_tick().has_value() && resonance.get_expire_tick() < tick)
            {
                resonance.deactivate(*this, *each);
            }
        }
    }

    void simulation::update_unit_permissions()
    {
        const profile_zone zone("update_unit_permissions");
        if (!is_interval_due(_time_constants.unit_permissions_update_interval))
        {
            return;
        }
        for (unit* each : _units.get_all_units())
        {
            unit_permissions& permissions = each->get_permissions();
            if (permissions.recorded_mutations_version != each->get_mutations().get_version())
            {
                permissions.recorded_mutations_version = each->get_mutations().get_version();
                unit_permissions::update(*this, *each);
            }
        }
    }

    void simulation::update_unit_factories()
    {
        const profile_zone zone("update_unit_factories");
        const f32 dt = _units._unit_factory_update_buckets.get_update_interval_seconds();
        for (unit* each : _units._unit_factory_update_buckets.get_bucket_for_tick(_time.get_current_tick()))
        {
            each->get_unit_factory()->update(*this, dt);
        }
    }

    void simulation::update_torpedos()
    {
        const profile_zone zone("update_torpedos");
        for (unit* each : _units._torpedos)
        {
            each->get_torpedo_data()->update(*this);
        }
    }

    void simulation::update_unit_items()
    {
        const f32 dt = _units._unit_items_update_buckets.get_update_interval_seconds();
        for (unit* each : _units._unit_items_update_buckets.get_bucket_for_tick(_time.get_current_tick()))
        {
            each->get_items()->update(*this, dt, unit_item_type::ship_component);
            each->get_items()->update(*this, dt, unit_item_type::planet_component);
            // The items' phase resonance capacitors come with the unit items.
        }
    }

    void simulation::handle_consumable_unit_items()
    {
        if (!_units.is_unit_item_consumable_stack_count_zero_unhandled())
        {
            return;
        }
        _units.set_unit_item_consumable_stack_count_zero_unhandled(false);
        // Removing the consumed items comes with the unit items.
    }
} // namespace velk
