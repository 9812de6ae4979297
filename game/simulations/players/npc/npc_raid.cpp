#include "engine/debugging/profile_zone.h"
#include "engine/utility/assert.h"
#include "game/simulations/path_finding/global_path_finder.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/npc/npc_raid_definition.h"
#include "game/simulations/players/npc/npc_state.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/spawning/unit_spawner.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velk
{
    namespace
    {
        // The unit itself when it is a gravity well, else its current well.
        unit* npc_raid_gravity_well_of(unit* each)
        {
            if (each == nullptr)
            {
                return nullptr;
            }
            return each->is_gravity_well() ? each : each->get_current_gravity_well();
        }

        // The raid's supply before the modifiers: its own, or the greatest
        // highest used supply of the playable players times its scalar.
        i64 npc_raid_base_supply(const simulation& simulation, const npc_raid_definition& raid)
        {
            if (raid.supply.has_value())
            {
                return *raid.supply;
            }
            if (!raid.highest_used_supply_scalar.has_value())
            {
                return 0;
            }
            i64 greatest = 0;
            bool has_player = false;
            for (const player* each : simulation.get_players().get_playable_players())
            {
                const f64 scaled = std::ceil(static_cast<f64>(each->units.get_highest_used_supply()) *
                                             static_cast<f64>(*raid.highest_used_supply_scalar));
                const i64 clamped =
                    std::isfinite(scaled) ? static_cast<i64>(std::clamp(scaled, -2147483648.0, 2147483647.0)) : 0;
                greatest = has_player ? std::max(greatest, clamped) : clamped;
                has_player = true;
            }
            return greatest;
        }
    } // namespace

    void npc_state::apply_auction_penalty(simulation& simulation, player& npc, const npc_auction_penalty& penalty,
                                          i32 reward_level, player& penalized)
    {
        unit* const home = npc.home_planet.get_home_planet();
        VELK_ASSERT(home != nullptr);
        if (home == nullptr)
        {
            return;
        }
        const global_path_finder& path_finder = simulation.get_global_path_finder();
        const std::vector<unit*>& planets = penalized.units.get_planets();
        std::vector<unit*> candidates;
        for (unit* planet : planets)
        {
            std::optional<global_path_finder_params> params = path_finder.make_params(home, planet);
            if (!params.has_value())
            {
                continue;
            }
            params->is_path_needed = true;
            const global_path_finder_result result = path_finder.find_path(*params);
            if (result.status != global_path_finder_status::found || result.path.empty())
            {
                continue;
            }
            const unit* const planet_well = npc_raid_gravity_well_of(planet);
            const bool is_behind_own_planet =
                std::any_of(result.path.begin(), result.path.end(), [&](const unit* well) {
                    if (well == planet_well)
                    {
                        return false;
                    }
                    const unit* const fixture = get_gravity_well_primary_fixture(well);
                    return fixture != nullptr && fixture->get_owner_player() == &penalized;
                });
            if (!is_behind_own_planet)
            {
                candidates.push_back(planet);
            }
        }
        if (candidates.empty())
        {
            candidates = planets;
        }
        if (candidates.empty())
        {
            return;
        }
        unit* const target = simulation.get_random_stream().pick(candidates);
        VELK_ASSERT(reward_level >= 0 && static_cast<u64>(reward_level) < max_npc_level_count);
        if (reward_level < 0 || static_cast<u64>(reward_level) >= max_npc_level_count)
        {
            return;
        }
        send_raid(simulation, npc, 2, &npc, penalty.levels[static_cast<std::size_t>(reward_level)].raid, *target);
    }

    void npc_state::send_raid(simulation& simulation, player& npc, u32 raid_source, player* modifier_player,
                              const npc_raid_definition& raid, unit& target)
    {
        const profile_zone zone("send_raid");
        unit* const origin = npc_raid_gravity_well_of(npc.home_planet.get_home_planet());
        unit* const destination = npc_raid_gravity_well_of(&target);
        if (origin == nullptr || destination == nullptr)
        {
            return;
        }
        VELK_LOG("{} sending raid from ({}) to ({})", npc.to_string(), origin->to_string(), destination->to_string());

        // The NPC's units at home that can join a raid. Missions that keep
        // and move them come with the player missions: until then they only
        // count against the supply to spawn.
        std::vector<unit*> roster;
        if (const gravity_well_player_data* home_data =
                origin->get_gravity_well_data()->get_player_data(npc.get_player_index()))
        {
            for (unit* each : home_data->get_alive_owned_mission_roster_units())
            {
                if (each->get_definition()->physics != nullptr &&
                    each->get_permissions().get_has_permission(unit_permission_type_can_hyperspace))
                {
                    roster.push_back(each);
                }
            }
        }

        i32 final_supply = static_cast<i32>(std::clamp<i64>(
            npc_raid_base_supply(simulation, raid), std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
        if (modifier_player != nullptr)
        {
            final_supply = modifier_player->modifiers.get_npc_modifier_values(npc_modifier_type::send_raid_supply, npc)
                               .apply_to_int(final_supply);
        }
        i64 budget = final_supply;
        for (const unit* member : roster)
        {
            budget -= get_unit_definition_supply_cost(*member->get_definition());
        }

        unit_spawner spawner(simulation, raid.units);
        spawner.owner_player = &npc;
        spawner.npc_player = &npc;
        spawner.supply_budget = budget;
        spawner._gravity_well = origin;
        spawner.hyperspace_arrival = hyperspace_spawn_params{origin, raid.arrival_delay_duration};
        if (raid.buff.has_id())
        {
            spawner.buff = unit_spawner::buff_settings{
                raid.buff.get(), raid.action_data_source.has_id() ? raid.action_data_source.get() : nullptr, nullptr};
        }
        const std::vector<unit*> spawned = spawner.spawn_units();
        simulation.get_event_listener().handle_npc_raid_sent(raid_source, npc, modifier_player, target, final_supply);
    }
} // namespace velk
