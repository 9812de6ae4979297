#include "game/simulations/commands/debug_action_command.h"

#include "engine/utility/assert.h"
#include "game/simulations/commands/command_checks.h"
#include "game/simulations/commands/player_commands.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_alliances.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/change_unit_gravity_wells_and_phase_lane.h"
#include "game/simulations/units/change_unit_owner_player.h"
#include "game/simulations/units/create_unit_params.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_fixture_definition.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/levels/unit_levels_definition.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/phase_lanes/phase_lane_params.h"
#include "game/simulations/units/phase_lanes/phase_lane_player_data.h"
#include "game/simulations/units/spawning/spawn_units_definition.h"
#include "game/simulations/units/spawning/unit_spawner.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velk
{
    namespace
    {
        // The player of the index, or every player when the index has no
        // value; an index that names no player gives none.
        std::vector<player*> debug_action_players(simulation& simulation, player_index index)
        {
            if (!index.has_value())
            {
                return simulation.get_players().get_all_players();
            }
            std::vector<player*> players;
            if (player* found = find_command_player(simulation, index))
            {
                players.push_back(found);
            }
            return players;
        }

        void give_debug_assets(player& receiver, const asset_values& given)
        {
            asset_values& assets = receiver.command_state.assets;
            // Only positive amounts are given; a command's floats are
            // checked finite before this.
            assets.credits += std::max(given.credits, 0.f);
            assets.metal += std::max(given.metal, 0.f);
            assets.crystal += std::max(given.crystal, 0.f);
        }

        bool are_debug_assets_finite(const asset_values& values)
        {
            return is_finite_command_value(values.credits) && is_finite_command_value(values.metal) &&
                   is_finite_command_value(values.crystal);
        }

        void change_debug_unit_ownership(simulation& simulation, const debug_action_command& command)
        {
            unit* changed = simulation.get_units().find_unit(command.unit_id);
            if (changed == nullptr)
            {
                VELK_LOG("Ignoring debug_action::change_unit_ownership command as unit not found : {}",
                         command.unit_id);
                return;
            }
            player* new_owner = find_command_player(simulation, command.player_index);
            if (changed->is_planet() && changed->get_owner_player() == nullptr && new_owner != nullptr)
            {
                // An unowned planet is colonized through its colonize query,
                // which comes with the planets.
                return;
            }
            change_unit_owner_player(simulation, *changed, new_owner, false, false, false);
        }

        void change_debug_unit_stage(simulation& simulation, const debug_action_command& command)
        {
            unit* changed = simulation.get_units().find_unit(command.unit_id);
            if (changed == nullptr)
            {
                VELK_LOG("Ignoring debug_action::change_unit_stage command as unit not found : {}", command.unit_id);
                return;
            }
            // A stage the definition does not have would index past its
            // stages wherever the stage is read.
            if (!is_command_index_below(command.new_stage_index, changed->get_definition()->stages.stages.size()))
            {
                return;
            }
            changed->set_current_stage_index(command.new_stage_index);
        }

        void toggle_debug_unit_ai(simulation& simulation, const std::vector<entity_id>& unit_ids)
        {
            for (const entity_id id : unit_ids)
            {
                unit* toggled = simulation.get_units().find_unit(id);
                if (toggled == nullptr)
                {
                    VELK_LOG("Unit not found to toggle enable unit ai : {}", id);
                    continue;
                }
                const bool old_value = toggled->get_ai().enabled;
                toggled->get_ai().enabled = !old_value;
                VELK_LOG("Debug toogle enable unit ai from {} to {} : {}", old_value, !old_value, toggled->to_string());
            }
        }

        // Only units whose definition gives them health can be hurt or healed.
        bool has_debug_health(const unit& shown)
        {
            return shown.get_definition()->health != nullptr;
        }

        void kill_debug_units(simulation& simulation, const std::vector<entity_id>& unit_ids)
        {
            for (const entity_id id : unit_ids)
            {
                unit* killed = simulation.get_units().find_unit(id);
                if (killed == nullptr)
                {
                    VELK_LOG("Unit not found to kill : {}", id);
                }
                else if (has_debug_health(*killed))
                {
                    VELK_LOG("Debug killing unit : {}", killed->to_string());
                    killed->get_health().try_make_dead(simulation, unit_death_context{});
                }
                else
                {
                    VELK_LOG("Only damagable units can be killed : {}", killed->to_string());
                }
            }
        }

        void add_debug_health(simulation& simulation, const std::vector<entity_id>& unit_ids)
        {
            for (const entity_id id : unit_ids)
            {
                unit* healed = simulation.get_units().find_unit(id);
                if (healed == nullptr)
                {
                    VELK_LOG("Unit not found to add health : {}", id);
                }
                else if (healed->is_planet())
                {
                    // A planet's health comes with the planets.
                }
                else if (has_debug_health(*healed))
                {
                    VELK_LOG("Debug adding health to unit : {}", healed->to_string());
                    unit_health& health = healed->get_health();
                    const f32 maximum = health.max_non_crippled_hull_points + health.max_crippled_hull_points;
                    health.current_hull_points = std::clamp(health.current_hull_points + maximum * 0.1f, 0.f, maximum);
                }
                else
                {
                    VELK_LOG("Unit cannot have health added : {}", healed->to_string());
                }
            }
        }

        void add_debug_shields(simulation& simulation, const std::vector<entity_id>& unit_ids)
        {
            for (const entity_id id : unit_ids)
            {
                unit* shielded = simulation.get_units().find_unit(id);
                if (shielded == nullptr)
                {
                    VELK_LOG("Unit not found to add shields : {}", id);
                }
                else if (has_debug_health(*shielded))
                {
                    VELK_LOG("Debug adding shields to unit : {}", shielded->to_string());
                    unit_health& health = shielded->get_health();
                    health.current_shield_points += health.max_shield_points * 0.1f;
                }
                else
                {
                    VELK_LOG("Unit cannot have shields added : {}", shielded->to_string());
                }
            }
        }

        // Walks the victory state through its four values, each with the
        // flag clear and then set.
        void change_debug_player_victory(simulation& simulation, player& changed)
        {
            const std::optional<player_victory_state>& state = changed.get_victory_state();
            u32 value = 0;
            bool won = true;
            if (state.has_value())
            {
                value = state->value + 1;
                won = state->won;
                if (value > 3)
                {
                    value = 0;
                    won = !won;
                }
            }
            changed.set_victory_state(simulation, value, won);
            if (won)
            {
                changed.options.set_enabled(player_option::unlimited_detection, true);
            }
            else
            {
                for (player* refreshed : simulation.get_players().get_all_players())
                {
                    refreshed->detection.update_all(simulation, true, true);
                }
            }
        }

        // Options read from a peer were checked finite by the reader; a
        // command made in memory is checked here.
        bool are_debug_options_finite(const simulation_options& options)
        {
            return std::all_of(options.float_options.begin(), options.float_options.end(),
                               [](f32 value) { return is_finite_command_value(value); });
        }

        bool is_finite_debug_position(const double3& position)
        {
            return is_finite_command_value(position.x) && is_finite_command_value(position.y) &&
                   is_finite_command_value(position.z);
        }

        // Creates count units of the definition around the position in the
        // gravity well, each staged and committed at once. The count is
        // capped: 2^64 - 1 does the same bounded work on every peer.
        void create_debug_units(simulation& simulation, const debug_action_command& command)
        {
            unit* well = simulation.get_units().find_unit(command.gravity_well_id);
            if (well == nullptr || !well->is_gravity_well())
            {
                VELK_LOG("Ignoring debug_action::create_unit command as gravity_well not found : {}",
                         command.gravity_well_id);
                return;
            }
            const unit_definition* definition = find_command_definition(command.unit_definition);
            if (definition == nullptr || !is_finite_debug_position(command.position))
            {
                return;
            }
            player* owner = find_command_player(simulation, command.player_index);
            const bool is_fixture = definition->gravity_well_fixture != nullptr;
            const u64 random_value = simulation.get_random_stream().next_integer(0, 100);
            const u64 count = cap_command_count(command.count);
            for (u64 i = 0; i < count; ++i)
            {
                // The free spot around the position comes with the gravity
                // wells' records; until then every unit starts at it.
                create_unit_params params(create_unit_source::debug_action, definition,
                                          galaxy_transform{command.position, {}});
                params.current_gravity_well = well;
                params.owner_player = is_fixture ? nullptr : owner;
                params.random_skin_offset = static_cast<u8>(random_value);
                params.is_fully_leveled_and_equipped = command.fully_upgraded;
                if (simulation.get_units().stage_create_unit(params) == nullptr)
                {
                    break;
                }
                simulation.get_units().commit_create_units();
            }
            if (is_fixture && owner != nullptr)
            {
                owner->detection.update_all(simulation, true, true);
            }
        }

        bool is_debug_primary_fixture(const unit& shown)
        {
            if (shown.is_gravity_well())
            {
                return true;
            }
            const unit* well = shown.get_current_gravity_well();
            if (well == nullptr || well->get_gravity_well_data() == nullptr)
            {
                return false;
            }
            const std::vector<unit*>& fixtures = well->get_gravity_well_data()->get_fixtures();
            return !fixtures.empty() && fixtures.front() == &shown;
        }

        bool are_debug_wells_joined(const unit& a, const unit& b)
        {
            for (const unit* lane : a.get_gravity_well_data()->get_phase_lanes_by_type(phase_lane_type::normal))
            {
                const phase_lane_data* data = lane->get_phase_lane_data();
                if (data != nullptr && (data->get_gravity_well_a() == &b || data->get_gravity_well_b() == &b))
                {
                    return true;
                }
            }
            return false;
        }

        // Joins every pair of the listed stars' gravity wells that is not
        // joined yet, unless the first two are joined: then every joined
        // pair loses its lane, which waits for the lanes' own removal mark.
        void add_or_remove_debug_phase_lanes(simulation& simulation, const std::vector<entity_id>& unit_ids)
        {
            std::vector<unit*> wells;
            for (const entity_id id : unit_ids)
            {
                unit* listed = simulation.get_units().find_unit(id);
                if (listed == nullptr)
                {
                    VELK_LOG("Unit not found to add or remove phase lanes: {}", id);
                    continue;
                }
                if (!is_debug_primary_fixture(*listed))
                {
                    continue;
                }
                unit* well = listed->is_gravity_well() ? listed : listed->get_current_gravity_well();
                if (std::find(wells.begin(), wells.end(), well) == wells.end())
                {
                    wells.push_back(well);
                }
            }
            std::sort(wells.begin(), wells.end(),
                      [](const unit* a, const unit* b) { return a->get_id() < b->get_id(); });
            if (wells.size() < 2 || are_debug_wells_joined(*wells[0], *wells[1]))
            {
                return;
            }
            for (std::size_t i = 0; i < wells.size(); ++i)
            {
                for (std::size_t j = i + 1; j < wells.size(); ++j)
                {
                    if (!are_debug_wells_joined(*wells[i], *wells[j]))
                    {
                        phase_lane_params params;
                        params.gravity_well_a = wells[i];
                        params.gravity_well_b = wells[j];
                        simulation.stage_create_phase_lane(params);
                    }
                }
            }
        }

        // Moves the units into the gravity well at the position. Clearing
        // their orders and stopping them come with the orders and movement.
        void teleport_debug_units(simulation& simulation, const debug_action_command& command)
        {
            unit* well = simulation.get_units().find_unit(command.gravity_well_id);
            if (well == nullptr || !well->is_gravity_well())
            {
                VELK_LOG("Ignoring debug_action::teleport_units command as gravity_well not found : {}",
                         command.gravity_well_id);
                return;
            }
            const double3& position = command.position;
            if (!is_finite_debug_position(position))
            {
                return;
            }
            for (const entity_id id : command.unit_ids)
            {
                unit* moved = simulation.get_units().find_unit(id);
                if (moved == nullptr)
                {
                    VELK_LOG("Unit not found to teleport : {}", id);
                    continue;
                }
                if (is_debug_primary_fixture(*moved))
                {
                    VELK_LOG("Gravity well primary fixtures cannot teleport : {}", moved->to_string());
                    continue;
                }
                if (moved->get_strikecraft_data() != nullptr && moved->get_strikecraft_data()->is_docked)
                {
                    continue;
                }
                if (moved->get_current_gravity_well() != well)
                {
                    change_unit_gravity_wells_and_phase_lane(
                        simulation, *moved, unit_gravity_wells_and_phase_lane{well, nullptr, nullptr, nullptr}, false);
                }
                moved->set_position(position);
                if (moved->get_current_gravity_well() != nullptr)
                {
                    moved->get_orders().recovery_position = gravity_well_position::make_for_unit(moved);
                }
            }
        }

        // The weight of a buildable unit in a debug fleet: attack ships far
        // above the rest, titans and capital ships less than the others.
        f32 debug_fleet_unit_weight(const unit_definition& definition)
        {
            if (definition.ship_roles.get_primary_ship_role() != ship_role::attack_ship)
            {
                return 30.f;
            }
            switch (definition.target_filter_unit_type)
            {
            case target_filter_unit_type::titan:
                return 150.f;
            case target_filter_unit_type::capital_ship:
                return 800.f;
            default:
                return 1020.f;
            }
        }

        // A fleet for the player drawn from its buildable units with a
        // supply budget of 2000, formed up at the position.
        void create_debug_fleet(simulation& simulation, const debug_action_command& command)
        {
            unit* const well = simulation.get_units().find_unit(command.gravity_well_id);
            if (well == nullptr || !well->is_gravity_well())
            {
                VELK_LOG("Ignoring debug_action::create_fleet command as gravity_well not found : {}",
                         command.gravity_well_id);
                return;
            }
            player* const owner = find_command_player(simulation, command.player_index);
            // The units face the well's primary fixture: a well without one
            // gets no fleet.
            if (owner == nullptr || !is_finite_debug_position(command.position) ||
                well->get_gravity_well_data()->get_primary_fixture() == nullptr)
            {
                return;
            }
            spawn_units_definition definition;
            for (const resource_ptr<unit_definition>& buildable : owner->get_definition()->buildable_units)
            {
                // A listed unit that names no definition is passed over.
                if (const unit_definition* resolved = find_command_definition(buildable))
                {
                    spawn_units_random_entry entry;
                    entry.unit = buildable;
                    entry.weight = debug_fleet_unit_weight(*resolved);
                    definition.random_units.push_back(std::move(entry));
                }
            }
            if (definition.random_units.empty())
            {
                return;
            }
            unit_spawner spawner(simulation, definition);
            spawner.owner_player = owner;
            spawner._gravity_well = well;
            spawner.supply_budget = 2000;
            spawner.formation = unit_spawner::formation_settings{formation_type::ships_and_structures,
                                                                 gravity_well_position::make(well, command.position)};
            spawner.set_spawn_position(unit_spawn_position_kind::toward_fixture, std::nullopt);
            spawner.spawn_units();
        }

        // Every gravity well and phase lane becomes known to exist for the
        // player, which then sees its view of them changed.
        void reveal_debug_gravity_wells(simulation& simulation, player& revealing)
        {
            const velk::player_index index = revealing.get_player_index();
            for (unit* each : simulation.get_units().get_all_units())
            {
                if (gravity_well_data* well = each->get_gravity_well_data())
                {
                    if (gravity_well_player_data* record = well->get_player_data(index))
                    {
                        record->is_existence_known = true;
                    }
                }
                else if (phase_lane_data* lane = each->get_phase_lane_data())
                {
                    if (phase_lane_player_data* record = lane->get_player_data(index))
                    {
                        record->is_existence_known = true;
                    }
                }
            }
            revealing.raise_visibility_version();
        }

        // Each unit with experience levels below its last gains what its
        // current level needs to reach the next.
        void level_up_debug_units(simulation& simulation, const std::vector<entity_id>& unit_ids)
        {
            for (const entity_id id : unit_ids)
            {
                unit* levelled = simulation.get_units().find_unit(id);
                if (levelled == nullptr)
                {
                    VELK_LOG("Unit not found to level_up : {}", id);
                    continue;
                }
                unit_levels* const levels = levelled->get_levels();
                const unit_levels_definition* const definition = levelled->get_definition()->levels.get();
                if (levels == nullptr || definition == nullptr || definition->type != unit_levels_type::experience)
                {
                    VELK_LOG("Unit does not have experience levels : {}", levelled->to_string());
                    continue;
                }
                if (levels->can_gain_experience())
                {
                    const std::optional<f32>& needed = definition->levels.at(levels->level).experience_to_next_level;
                    if (needed.has_value())
                    {
                        levels->add_experience(simulation, add_experience_context::debug, *needed);
                    }
                }
            }
        }

        void release_debug_unit(simulation& simulation, entity_id id)
        {
            if (unit* released = simulation.get_units().find_unit(id))
            {
                simulation.get_units().stage_release_unit(*released);
            }
        }

        // The item goes into a free slot of its kind on the unit; when there
        // is none (or no such unit), into the player's inventory when that
        // takes it.
        void give_debug_unit_item(simulation& simulation, const debug_action_command& command)
        {
            const unit_item_definition* const definition = find_command_definition(command.unit_item_definition);
            if (definition == nullptr)
            {
                return;
            }
            unit* const carrier = simulation.get_units().find_unit(command.unit_id);
            if (carrier != nullptr && carrier->get_items() != nullptr &&
                carrier->get_items()->try_add_item(simulation, *definition))
            {
                return;
            }
            player* const receiver = find_command_player(simulation, command.player_index);
            if (receiver == nullptr)
            {
                return;
            }
            const simulation_query_status status =
                receiver->unit_item_inventory.make_item_status(*definition).get_status();
            if (status.is_ok())
            {
                receiver->unit_item_inventory.add_item(simulation, *definition);
            }
            else
            {
                VELK_LOG("WARNING: failed to add {} to {} inventory : {}", definition->get_id().get_text(),
                         receiver->to_string(), to_string(status.get_type()));
            }
        }

        // Breaks the alliance where the player holds it with the other, else
        // makes it on both sides. Oneself, a type outside the three and a
        // pair whose two sides disagree are left alone.
        void toggle_debug_alliance(simulation& simulation, const debug_action_command& command)
        {
            player* const changed = find_command_player(simulation, command.player_index);
            player* const other = find_command_player(simulation, command.other_player_index);
            const player_alliance_type type = command.alliance_type;
            if (changed == nullptr || other == nullptr || changed == other ||
                static_cast<u32>(type) >= static_cast<u32>(player_alliance_type::count))
            {
                return;
            }
            const bool is_allied = changed->alliances.has_alliance(type, other->get_player_index());
            if (is_allied != other->alliances.has_alliance(type, changed->get_player_index()))
            {
                return;
            }
            if (is_allied)
            {
                changed->alliances.break_alliance(simulation, type, *other);
            }
            else
            {
                make_player_alliance(simulation, *changed, *other, type);
            }
        }
    } // namespace

    void debug_action_command::execute(simulation& simulation, velk::player_index)
    {
        switch (action)
        {
        case debug_action::give_assets:
            if (are_debug_assets_finite(asset_values))
            {
                for (player* receiver : debug_action_players(simulation, player_index))
                {
                    give_debug_assets(*receiver, asset_values);
                }
            }
            break;
        case debug_action::give_exotics:
            for (player* receiver : debug_action_players(simulation, player_index))
            {
                for (u64& count : receiver->command_state.exotic_counts)
                {
                    count = count < UINT64_MAX ? count + 1 : count;
                }
            }
            break;
        case debug_action::create_unit:
            create_debug_units(simulation, *this);
            break;
        case debug_action::change_unit_ownership:
            change_debug_unit_ownership(simulation, *this);
            break;
        case debug_action::change_unit_stage:
            change_debug_unit_stage(simulation, *this);
            break;
        case debug_action::toggle_player_option:
            if (static_cast<u32>(player_option) < static_cast<u32>(velk::player_option::count))
            {
                for (player* changed : debug_action_players(simulation, player_index))
                {
                    changed->options.set_enabled(player_option, !changed->options.is_enabled(player_option));
                }
            }
            break;
        case debug_action::toggle_player_ai:
            for (player* changed : debug_action_players(simulation, player_index))
            {
                changed->ai.set_is_enabled(simulation, !changed->ai.is_enabled());
            }
            break;
        case debug_action::add_or_remove_phase_lanes:
            add_or_remove_debug_phase_lanes(simulation, unit_ids);
            break;
        case debug_action::teleport_units:
            teleport_debug_units(simulation, *this);
            break;
        case debug_action::toggle_enable_unit_ai:
            toggle_debug_unit_ai(simulation, unit_ids);
            break;
        case debug_action::kill_units:
            kill_debug_units(simulation, unit_ids);
            break;
        case debug_action::add_health:
            add_debug_health(simulation, unit_ids);
            break;
        case debug_action::add_shields:
            add_debug_shields(simulation, unit_ids);
            break;
        case debug_action::change_player_victory:
            // Needs one player: no index or one naming nobody is refused.
            if (player* changed = find_command_player(simulation, player_index))
            {
                change_debug_player_victory(simulation, *changed);
            }
            break;
        case debug_action::set_simulation_options:
            // The orbit speeds of the gravity wells follow the options once
            // the wells keep their orbits.
            if (are_debug_options_finite(simulation_options))
            {
                simulation.set_options(simulation_options);
            }
            break;
        case debug_action::create_fleet:
            create_debug_fleet(simulation, *this);
            break;
        case debug_action::reveal_gravity_wells:
            // A player is needed: none or an index naming nobody is refused.
            if (player* revealing = find_command_player(simulation, player_index))
            {
                reveal_debug_gravity_wells(simulation, *revealing);
            }
            break;
        case debug_action::level_up_units:
            level_up_debug_units(simulation, unit_ids);
            break;
        case debug_action::release_unit:
            release_debug_unit(simulation, unit_id);
            break;
        case debug_action::toggle_alliance:
            toggle_debug_alliance(simulation, *this);
            break;
        case debug_action::receive_alliance_offer: {
            // The player receives the offer as if it had sent it itself.
            update_alliance_offer_command receiving;
            receiving.offer = offer;
            receiving.execute(simulation, player_index);
            break;
        }
        case debug_action::give_unit_item:
            give_debug_unit_item(simulation, *this);
            break;
        case debug_action::start_any_npc_auction: {
            npc_auctions_manager& auctions = simulation.get_players().get_npc_auctions_manager();
            auctions.stop_active_auction();
            auctions.try_start_random_auction(simulation, std::nullopt);
            break;
        }
        case debug_action::start_npc_auction: {
            player* const npc = find_command_player(simulation, player_index);
            if (npc == nullptr || !npc->is_npc() || npc->get_npc_auction_definition(auction_index) == nullptr)
            {
                break;
            }
            npc_auctions_manager& auctions = simulation.get_players().get_npc_auctions_manager();
            auctions.stop_active_auction();
            // Starting needs what the periodic start needs; an NPC that
            // cannot hold an auction now starts none.
            if (npc->npc_state.can_start_new_auction(simulation, *npc, std::nullopt))
            {
                auctions.start_auction(simulation, *npc, auction_index);
            }
            break;
        }
        case debug_action::start_next_npc_events:
            for (player* npc : simulation.get_players().get_npc_players())
            {
                npc->npc_state.events.make_next_event_due(simulation, *npc);
            }
            break;
        case debug_action::give_npc_reputation:
            // Every player's level with every reputable NPC, or one
            // player's; a level at the maximum stays. The points are not
            // used.
            for (player* raising : debug_action_players(simulation, player_index))
            {
                for (player* npc : simulation.get_players().get_npc_players_with_reputation())
                {
                    const npc_reputation_player_state* const state =
                        npc->npc_state.reputation.has_value()
                            ? npc->npc_state.reputation->find_player_state(raising->get_player_index())
                            : nullptr;
                    if (state != nullptr && !state->is_reputation_level_at_max_level())
                    {
                        npc->npc_state.increase_reputation_level(simulation, *raising);
                    }
                }
            }
            break;
        case debug_action::set_bonus_max_supply:
            for (player* changed : debug_action_players(simulation, player_index))
            {
                changed->command_state.bonus_max_supply = bonus_max_supply;
            }
            break;
        default:
            // The other actions act through owners that come with their own
            // subsystems (gravity-well records, levels, damage); until
            // then they change nothing.
            break;
        }
    }
} // namespace velk
