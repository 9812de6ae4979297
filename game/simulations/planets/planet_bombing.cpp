#include "game/simulations/planets/planet_bombing.h"

#include "engine/math/inverse_lerp_clamped.h"
#include "engine/utility/assert.h"
#include "game/simulations/buffs/buff_triggers.h"
#include "game/simulations/planets/pending_planet_bombing_manager.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_definition.h"
#include "game/simulations/players/economy/player_asset_balance.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_queries.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        bool planet_bombing_option_allows(const player* owner, player_option option)
        {
            return owner == nullptr || owner->options.is_enabled(option);
        }

        const player* planet_bombing_source_owner(const pending_planet_bombing& bombing)
        {
            return bombing.source_unit != nullptr ? bombing.source_unit->get_owner_player() : nullptr;
        }

        // The owner loses the planet when both sides' kill options allow it.
        // Only an owned planet can be bombed to neutral.
        void bomb_planet_to_neutral(simulation& simulation, const pending_planet_bombing& bombing, unit& planet)
        {
            player* const owner = planet.get_owner_player();
            if (owner == nullptr || !owner->options.is_enabled(player_option::can_units_be_killed) ||
                !planet_bombing_option_allows(planet_bombing_source_owner(bombing), player_option::can_kill_units))
            {
                return;
            }
            distribute_kill_experience(simulation, &planet, bombing.source_unit,
                                       get_experience_given_on_bombed_to_neutral(planet));
            if (bombing.source_unit != nullptr)
            {
                run_unit_buff_trigger(simulation, *bombing.source_unit, "on_unit_planet_made_dead_by_current_spawner",
                                      true);
            }
            run_unit_buff_trigger(simulation, planet, "on_current_spawner_planet_made_dead", true);
            if (bombing.source_unit != nullptr)
            {
                if (player* const killer = bombing.source_unit->get_owner_player())
                {
                    killer->statistics.add(player_statistic_type::planet_kills, 1.f);
                }
            }
            change_unit_owner_player(simulation, planet, nullptr, false, false, false);
            simulation.get_event_listener().handle_planet_made_dead_from_bombing(
                planet, bombing.source_player, !bombing.show_enemy_planet_made_dead_from_bombing_notification);
        }
    } // namespace

    bool can_planet_bombing_deal_damage(const simulation&, const pending_planet_bombing& bombing)
    {
        const unit& planet = *bombing.destination_planet;
        const player* const owner = planet.get_owner_player();
        if (!planet_bombing_option_allows(owner, player_option::can_units_receive_damage) ||
            !planet_bombing_option_allows(planet_bombing_source_owner(bombing),
                                          player_option::can_units_deliver_damage))
        {
            return false;
        }
        if (bombing.source_player != nullptr)
        {
            if (owner == nullptr || owner == bombing.source_player ||
                bombing.source_player->alliances.has_alliance(player_alliance_type::cease_fire,
                                                              owner->get_player_index()))
            {
                return false;
            }
        }
        return true;
    }

    bool apply_planet_bombing(simulation& simulation, const pending_planet_bombing& bombing,
                              const std::optional<pending_damage_window>& window)
    {
        VELK_ASSERT(bombing.pending_planet_bombing_action == pending_planet_bombing_action::bomb_planet);
        if (!VELK_CHECK(bombing.destination_planet != nullptr && bombing.destination_planet->get_planet_data()))
        {
            return true;
        }
        unit& planet = *bombing.destination_planet;
        planet_data& data = *planet.get_planet_data();
        bool is_finished = true;
        f32 deal_percentage = 1.f;
        if (bombing.damage_duration > 0.f)
        {
            if (!window.has_value())
            {
                return false;
            }
            if (bombing.source_unit != nullptr && bombing.source_unit->get_health().is_dead())
            {
                return true;
            }
            const f64 start = bombing.execute_time;
            const f64 end = start + bombing.damage_duration;
            deal_percentage = inverse_lerp_clamped(static_cast<f32>(start), static_cast<f32>(end),
                                                   static_cast<f32>(window->end_time)) -
                              inverse_lerp_clamped(static_cast<f32>(start), static_cast<f32>(end),
                                                   static_cast<f32>(window->start_time));
            VELK_ASSERT(deal_percentage >= 0.f);
            is_finished = end <= window->end_time;
        }
        if (!can_planet_bombing_deal_damage(simulation, bombing))
        {
            return is_finished;
        }
        player* const owner = planet.get_owner_player();
        data.last_bombed_timer = simulation.get_current_tick();
        if (!data.is_recovering_from_bombing)
        {
            simulation.get_event_listener().handle_planet_being_bombed(planet);
        }
        data.is_recovering_from_bombing =
            owner != nullptr && owner->get_definition()->planet_bombing_recovery_cooldown > 0.f;

        const modifier_values taken =
            data.get_modifier_value_sources(planet_modifier_type::bombing_damage_taken, false).get_total();
        const f32 damage = std::max(0.f, (taken.additive + deal_percentage * bombing.bombing_damage_amount) *
                                             taken.get_scalar_factor());
        const f32 absorbed = std::min(damage, data.current_shield_points);
        data.current_shield_points = std::max(data.current_shield_points - absorbed, 0.f);
        const f32 rest = damage - absorbed;
        if (rest > 0.f)
        {
            const f32 dealt = std::min(rest, data.current_health_points);
            data.current_health_points = std::max(data.current_health_points - dealt, 0.f);
            if (bombing.source_unit != nullptr)
            {
                run_unit_buff_trigger(simulation, *bombing.source_unit, "on_unit_planet_bombed_by_current_spawner",
                                      true);
            }
            run_unit_buff_trigger(simulation, planet, "on_current_spawner_planet_bombed", true);
            if (bombing.source_unit != nullptr)
            {
                if (player* const dealer = bombing.source_unit->get_owner_player())
                {
                    dealer->statistics.add(player_statistic_type::planet_bombing_damage_dealt, dealt);
                }
            }
        }
        if (data.current_health_points <= 0.f)
        {
            bomb_planet_to_neutral(simulation, bombing, planet);
        }
        return is_finished;
    }

    void make_planet_destroyed(simulation& simulation, unit& planet, bool suppress_notifications)
    {
        planet_data* const data = planet.get_planet_data();
        if (!VELK_CHECK(data != nullptr) || data->is_destroyed)
        {
            return;
        }
        const planet_definition* const definition = planet.get_definition()->planet.get();
        if (definition == nullptr || !definition->destroyed_planet.has_value())
        {
            VELK_ALERT("missing destroyed_planet for {}", planet.to_string());
        }
        change_unit_owner_player(simulation, planet, nullptr, false, false, suppress_notifications);
        data->is_destroyed = true;
        simulation.get_event_listener().handle_unit_rendering_changed(planet);
    }

    void give_destroy_planet_rewards(simulation& simulation, unit& planet, player& receiving)
    {
        const planet_data* const data = planet.get_planet_data();
        if (!VELK_CHECK(data != nullptr))
        {
            return;
        }
        VELK_ASSERT(!data->is_destroyed);
        const planet_definition* const definition = planet.get_definition()->planet.get();
        if (definition == nullptr || !definition->destroyed_planet.has_value())
        {
            VELK_ALERT("missing destroyed_planet for {}", planet.to_string());
            return;
        }
        give_player_assets(receiving, definition->destroyed_planet->stripped_assets);
        exotic_counts exotics;
        for (const exotic_type_count& each : definition->destroyed_planet->stripped_exotics)
        {
            if (each.exotic_type.uniforms_index.has_value() && each.count > 0)
            {
                exotics.push_back(exotic_count{each.exotic_type.uniforms_index, each.count});
            }
        }
        give_player_exotics(receiving, exotics);
        simulation.get_event_listener().handle_destroy_planet_rewards_given(planet, receiving);
    }

    f32 get_experience_given_on_bombed_to_neutral(const unit& planet)
    {
        const player* const owner = planet.get_owner_player();
        const planet_data* const data = planet.get_planet_data();
        if (owner == nullptr || data == nullptr)
        {
            return 0.f;
        }
        const std::vector<player_planet_level>& levels = owner->get_definition()->planet_levels;
        const i32 level = data->get_current_level().value();
        return level >= 0 && static_cast<std::size_t>(level) < levels.size()
                   ? levels[static_cast<std::size_t>(level)].experience_given_on_bombed_to_neutral
                   : 0.f;
    }
} // namespace velk
