#include "game/simulations/commands/player_commands.h"

#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/commanded_units.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/ai/player_ai_params.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"

#include <vector>

namespace velk
{
    namespace
    {
        // How a player's game ended: lost or won in battle.
        constexpr u32 player_victory_type_military = 0;

    } // namespace

    void set_player_human_state_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* changed = find_command_player(simulation, issuing_player);
        if (changed == nullptr || static_cast<u32>(human_state) >= static_cast<u32>(player_human_state::count))
        {
            return;
        }
        if (enable_ai_difficulty.has_value() &&
            static_cast<u32>(*enable_ai_difficulty) >= static_cast<u32>(player_ai_difficulty::count))
        {
            return;
        }
        changed->set_human_state(human_state);
        if (human_state == player_human_state::connected)
        {
            changed->set_name(make_command_text(name, max_player_name_length));
            changed->ai.set_is_enabled(simulation, false);
        }
        else if (enable_ai_difficulty.has_value())
        {
            changed->ai.set_difficulty_and_behavior(simulation, static_cast<u32>(*enable_ai_difficulty),
                                                    player_ai_behavior_defensive);
            changed->ai.set_is_enabled(simulation, true);
        }
    }

    // Breaking NPC alliances acts through the NPCs' reputations, which come
    // with the NPCs; until then that command changes nothing.

    void break_alliance_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* breaking = find_command_player(simulation, issuing_player);
        player* other = find_command_player(simulation, other_player_index);
        if (breaking == nullptr || other == nullptr)
        {
            return;
        }
        // break_alliance_if_allowed breaks cease_fire, then share_vision and
        // synergy where each may be broken.
        breaking->alliances.break_alliance_if_allowed(simulation, player_alliance_type::cease_fire, *other, false);
    }

    void toggle_break_npc_alliance_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* const npc = simulation.get_players().get_player(npc_player_index);
        if (find_command_player(simulation, issuing_player) == nullptr || npc == nullptr || !npc->is_npc() ||
            !npc->npc_state.reputation.has_value())
        {
            return;
        }
        npc_reputation_player_state* state = npc->npc_state.reputation->find_player_state(issuing_player);
        if (state == nullptr)
        {
            return;
        }
        if (state->break_alliance_start_tick.has_value())
        {
            state->break_alliance_start_tick = {};
        }
        else
        {
            state->break_alliance_start_tick = simulation.get_current_tick();
        }
    }

    void update_alliance_offer_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* envoy = find_command_player(simulation, issuing_player);
        if (envoy == nullptr)
        {
            return;
        }
        player_alliance_offer_manager& manager = simulation.get_players().get_alliance_offer_manager();
        const player_alliance_offer_query query = manager.can_update_offer(simulation, *envoy, offer);
        if (query.is_ok())
        {
            manager.update_offer(simulation, *envoy, offer, query);
        }
    }

    void finalize_alliance_offer_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* answering = find_command_player(simulation, issuing_player);
        if (answering == nullptr)
        {
            return;
        }
        player_alliance_offer_manager& manager = simulation.get_players().get_alliance_offer_manager();
        if (accept_offer)
        {
            const player_alliance_offer_query query = manager.can_finalize_offer(simulation, *answering, offer);
            if (query.is_ok())
            {
                manager.accept_offer(simulation, *answering, offer, query);
            }
        }
        else if (manager.can_decline_offer(*answering, offer) == simulation_query_status_type::ok)
        {
            manager.decline_offer(simulation, *answering, offer);
        }
    }

    void sync_error_detected_command::execute(simulation& simulation, player_index)
    {
        simulation.get_event_listener().handle_sync_error_detected(sync_error);
    }

    void change_player_bookmark_command::execute(simulation& simulation, player_index issuing_player)
    {
        if (find_command_player(simulation, issuing_player) == nullptr ||
            static_cast<u32>(change.type) >= static_cast<u32>(player_bookmark_change_type::count))
        {
            return;
        }
        simulation.get_event_listener().handle_player_bookmark_changed(issuing_player, change);
    }

    void change_player_control_group_command::execute(simulation& simulation, player_index issuing_player)
    {
        // The group checks its own index: a peer's none or 10 or more does nothing.
        if (player* changed = find_command_player(simulation, issuing_player))
        {
            changed->control_groups.apply_change(simulation, group_index, unit_ids);
        }
    }

    void toggle_is_player_automation_feature_enabled_command::execute(simulation& simulation,
                                                                      player_index issuing_player)
    {
        player* changed = find_command_player(simulation, issuing_player);
        if (changed != nullptr && feature < player_automation_feature::count)
        {
            changed->automation.toggle_feature(feature);
        }
    }

    void change_planet_garrison_behavior_command::execute(simulation& simulation, player_index issuing_player)
    {
        const std::vector<unit*> planets =
            get_commanded_units(simulation, planet_ids, issuing_player,
                                [](const unit& candidate) { return candidate.get_planet_data() != nullptr; });
        if (planets.empty())
        {
            return;
        }
        const planet_player_data* first = planets.front()->get_planet_data()->get_player_data(issuing_player);
        if (first == nullptr)
        {
            return;
        }
        // Every planet takes the first one's next behavior.
        const planet_garrison_behavior behavior = step_planet_garrison_behavior(first->garrison_behavior, forward);
        for (unit* planet : planets)
        {
            if (planet_player_data* data = planet->get_planet_data()->get_player_data_for_write(issuing_player))
            {
                data->garrison_behavior = behavior;
            }
        }
    }

    void surrender_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* surrendering = find_command_player(simulation, issuing_player);
        if (surrendering == nullptr)
        {
            return;
        }
        const std::optional<player_victory_state>& state = surrendering->get_victory_state();
        if (state.has_value() && state->value == player_victory_type_military)
        {
            return;
        }
        surrendering->set_victory_state(simulation, player_victory_type_military, false);
        for (player* sharing : simulation.get_players().get_all_players())
        {
            if (sharing != surrendering &&
                sharing->alliances.has_alliance(player_alliance_type::share_vision, issuing_player.raw_value()))
            {
                sharing->detection.update_all(simulation, true, true);
            }
        }
    }

    void set_player_ai_directive_command::execute(simulation& simulation, player_index issuing_player)
    {
        const unit* gravity_well = simulation.get_units().find_unit(gravity_well_id);
        player* directed = find_command_player(simulation, ai_player_index);
        if (gravity_well == nullptr || gravity_well->get_gravity_well_data() == nullptr || directed == nullptr ||
            find_command_player(simulation, issuing_player) == nullptr ||
            static_cast<u32>(directive_type) >= static_cast<u32>(player_ai_directive_type::count))
        {
            return;
        }
        const bool has_synergy = directed->alliances.has_alliance(player_alliance_type::synergy, issuing_player);
        if (directed->ai.make_can_set_directive_query(has_synergy).is_ok())
        {
            directed->ai.set_directive({directive_type, gravity_well_id, issuing_player});
        }
    }

    void remove_player_ai_directive_command::execute(simulation& simulation, player_index issuing_player)
    {
        player* directed = find_command_player(simulation, ai_player_index);
        if (directed != nullptr && directed->ai.make_can_remove_directive_query(issuing_player).is_ok())
        {
            directed->ai.remove_directive();
        }
    }
} // namespace velk
