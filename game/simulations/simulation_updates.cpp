#include "engine/debugging/profile_zone.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/unity/player_unity_definition.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/antimatter/unit_antimatter.h"
#include "game/simulations/units/build/unit_build_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/trade/trade_port_data.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velk
{
    void simulation::update_player_modifiers()
    {
        const profile_zone zone("update_player_modifiers");
        const simulation_tick tick = _time.get_current_tick();
        for (player* each : _players.get_playable_players())
        {
            std::vector<player_timed_modifier>& modifiers = each->modifiers.get_timed_modifiers();
            const std::size_t removed = std::erase_if(
                modifiers, [tick](const player_timed_modifier& modifier) { return modifier.expire_tick < tick; });
            if (removed > 0)
            {
                each->modifiers.update(*this);
            }
        }
    }

    void simulation::update_culture()
    {
        const profile_zone zone("update_culture");
        _culture.update(*this, _time_constants.culture_update_interval.get_seconds());
        for (player* each : _players.get_playable_players())
        {
            const std::optional<player_victory_state>& victory = each->get_victory_state();
            if (victory.has_value() && !victory->won)
            {
                continue;
            }
            // Only players whose definition enables culture go on; the
            // culture part of player definitions comes with the player
            // territory, so no player has it yet.
        }
    }

    void simulation::update_player_automation()
    {
        const profile_zone zone("update_player_automation");
        for (player* each : _players.get_playable_players())
        {
            if (each->ai.is_enabled())
            {
                continue;
            }
            each->automation.auto_upgrade_planet_tracks(*this, *each);
            // Spending the listed units' unspent ability points comes with
            // the abilities, which keep the points.
        }
    }

    void simulation::update_npc_auction()
    {
        const profile_zone zone("update_npc_auction");
        _players.get_npc_auctions_manager().update(*this);
        _players.update_npc_players(*this, _time_constants.npc_auction_update_interval.get_seconds());
    }

    void simulation::update_planets()
    {
        const profile_zone zone("update_planets");
        const f32 dt = _units._planets_update_buckets.get_update_interval_seconds();
        for (unit* planet : _units._planets_update_buckets.get_bucket_for_tick(_time.get_current_tick()))
        {
            planet_data& data = *planet->get_planet_data();
            data.update_bombing_recovery(*this);
            if (planet->get_owner_player() != nullptr)
            {
                data.update_owned_planet(*this);
                data.spawn_structure_builder_ships(*this);
                data.assign_structure_builder_ships(*this, false);
            }
            data.update_building_structures(*this, dt);
            data.update_track_upgrades(*this, dt);
            if (!data.is_recovering_from_bombing)
            {
                data.restore_health_and_shields(dt);
            }
            data.refresh_derived_values();
            data.update_scuttle(*this);
            // The owner's garrison (modes 0 and 1) comes with the player
            // territory.
        }
    }

    void simulation::update_pending_damage()
    {
        const profile_zone zone("update_pending_damage");
        _pending_damage_manager.update(*this, get_pending_damage_window());
    }

    void simulation::update_unit_health()
    {
        const profile_zone zone("update_unit_health");
        const simulation_tick tick = _time.get_current_tick();
        const f32 dt = _units._unit_health_update_buckets.get_update_interval_seconds();
        for (unit* each : _units._unit_health_update_buckets.get_bucket_for_tick(tick))
        {
            unit_health& health = each->get_health();
            health.update(*this, dt);
            if (!health.is_dead() && health.shield_burst_restore_tick.has_value() &&
                health.are_shield_burst_conditions_met() && tick >= health.shield_burst_restore_tick)
            {
                health.shield_burst_restore_tick = {};
                health.restore_shield_points(health.get_shield_burst_restore_points());
                get_event_listener().handle_unit_shield_burst_effect_requested(*each);
            }
            if (health.scuttle_timer.has_value())
            {
                const f32 remaining =
                    _uniforms.unit.scuttle_duration - get_seconds_between_ticks(health.scuttle_timer, tick);
                if (remaining <= 0.f)
                {
                    health.try_make_dead(*this, unit_death_context{each});
                }
            }
            else if (each->is_special_operation_unit() && each->get_owner_player() != each->get_original_owner_player())
            {
                health.try_make_dead(*this, unit_death_context{each});
            }
        }
    }

    void simulation::update_unit_antimatter()
    {
        const profile_zone zone("update_unit_antimatter");
        const f32 dt = _units._unit_antimatter_update_buckets.get_update_interval_seconds();
        for (unit* each : _units._unit_antimatter_update_buckets.get_bucket_for_tick(_time.get_current_tick()))
        {
            unit_antimatter* antimatter = each->get_antimatter();
            if (antimatter == nullptr)
            {
                continue;
            }
            if (each->get_definition()->health != nullptr && each->get_health().is_dead())
            {
                continue;
            }
            if (each->get_build_data() != nullptr && each->get_build_data()->get_build_percentage() < 1.f)
            {
                continue;
            }
            if (antimatter->get_current_antimatter() < antimatter->get_max_antimatter())
            {
                antimatter->set_current_antimatter(
                    std::min(antimatter->get_current_antimatter() + each->get_antimatter_restore_rate() * dt,
                             antimatter->get_max_antimatter()));
            }
        }
    }

    void simulation::update_trade_ports()
    {
        const profile_zone zone("update_trade_ports");
        const f32 dt = _time_constants.trade_ports_update_interval.get_seconds();
        for (unit* each : _units._trade_ports)
        {
            trade_port_data& port = *each->get_trade_port_data();
            if (each->get_operational_status(false) != 1 || !port.is_potential_destination() ||
                each->get_owner_player() == nullptr || each->get_current_gravity_well() == nullptr)
            {
                continue;
            }
            const u64 trade_ship_count = port.update_trade_ship_construction(*this, dt);
            port.update_escort_construction(*this, dt, trade_ship_count);
        }
    }

    void simulation::take_player_statistics_snapshot()
    {
        const profile_zone zone("take_player_statistics_snapshot");
        std::array<u32, playable_player_count> owned_counts{};
        for (const unit* each : _units._gravity_wells)
        {
            const gravity_well_data& data = *each->get_gravity_well_data();
            // A well nobody holds has no dominant player index: read the
            // index itself rather than build an id from its sentinel.
            const player_index owner = data.culture_data.dominant_player_index;
            if (data.is_owned() && owner.has_value() && owner.value() < playable_player_count)
            {
                ++owned_counts[owner.value()];
            }
        }
        for (u16 i = 0; i < playable_player_count; ++i)
        {
            if (player* each = _players.get_player(player_index(i)))
            {
                each->statistics.take_snapshot(*this, *each, _time.get_current_tick(), owned_counts[i]);
            }
        }
    }

    void simulation::update_player_influence()
    {
        const profile_zone zone("update_player_influence");
        const f32 dt = _time_constants.player_influence_update_interval.get_seconds();
        for (player* each : _players.get_playable_players())
        {
            player_influence& influence = each->influence;
            if (influence.current_influence_points >= influence.max_influence_points)
            {
                continue;
            }
            if (each->options.is_enabled(player_option::instant_influence_points))
            {
                ++influence.current_influence_points;
                continue;
            }
            const influence_point_rate rate = influence.get_influence_point_rate();
            const f32 base = rate.base_rate + rate.additive_rate;
            const f32 effective = rate.scalar >= 0.f ? base * (1.f + rate.scalar) : base / (1.f - rate.scalar);
            influence.influence_point_progress += std::max(effective, 0.f) * dt;
            if (influence.influence_point_progress >= 1.f)
            {
                ++influence.current_influence_points;
                influence.influence_point_progress = 0.f;
            }
        }
    }

    void simulation::update_player_unity_mana()
    {
        const profile_zone zone("update_player_influence");
        const f32 dt = _time_constants.player_unity_mana_update_interval.get_seconds();
        for (player* each : _players.get_all_players())
        {
            if (each->get_definition()->unity != nullptr)
            {
                each->unity.restore_mana(dt);
            }
        }
    }

    void simulation::update_buffs()
    {
        const profile_zone zone("update_buffs");
        _buffs.repeat_updates([this] { _buffs.update(*this); });
    }
} // namespace velk
