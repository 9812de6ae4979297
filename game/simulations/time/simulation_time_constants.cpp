#include "game/simulations/time/simulation_time_constants.h"

#include "engine/utility/assert.h"
#include "game/simulations/time/simulation_tick_interval.h"

#include <limits>

namespace velk
{
    simulation_subsystem_update_interval::simulation_subsystem_update_interval(std::chrono::milliseconds duration)
        : milliseconds(duration)
    {
        VELK_ASSERT((duration % simulation_tick_interval).count() == 0);
        const auto tick_count = duration / simulation_tick_interval;
        VELK_ASSERT(tick_count >= 0 && tick_count <= std::numeric_limits<u32>::max());
        ticks = static_cast<u32>(tick_count);
    }

    simulation_time_constants::simulation_time_constants()
    {
        const std::array<i64, interval_count> durations = {
            10,  100,    500,    1'000,  1'000, 250, 100, 1'000, 5'000, 1'000, 2'500, 1'000,
            250, 250,    30'000, 60'000, 500,   100, 100, 100,   1'000, 250,   100,   100,
            100, 10'000, 250,    200,    250,   250, 250, 1'500, 1'000, 5'000, 1'000, 250};
        const auto all = list_intervals(*this);
        for (u64 i = 0; i < interval_count; ++i)
        {
            *all[i] = simulation_subsystem_update_interval(std::chrono::milliseconds(durations[i]));
        }
    }

    std::array<const simulation_subsystem_update_interval*, simulation_time_constants::interval_count>
    simulation_time_constants::get_all() const
    {
        return list_intervals(*this);
    }

    template <typename Self>
    auto simulation_time_constants::list_intervals(Self& self)
        -> std::array<decltype(&self.gravity_well_data_update_interval), interval_count>
    {
        return {&self.gravity_well_data_update_interval,
                &self.rally_point_update_interval,
                &self.loot_unit_update_interval,
                &self.special_operation_unit_update_interval,
                &self.player_assets_update_interval,
                &self.player_exotic_deliverable_update_interval,
                &self.player_research_update_interval,
                &self.player_victory_update_interval,
                &self.player_automation_update_interval,
                &self.player_missions_update_interval,
                &self.player_explore_update_interval,
                &self.player_alliance_offers_update_interval,
                &self.player_influence_update_interval,
                &self.player_unity_mana_update_interval,
                &self.player_statistics_snapshot_interval,
                &self.player_rankings_update_interval,
                &self.player_modifiers_update_interval,
                &self.npc_auction_update_interval,
                &self.unit_physics_update_interval,
                &self.unit_orders_update_interval,
                &self.culture_update_interval,
                &self.unused_interval_21,
                &self.passive_abilities_update_interval,
                &self.active_abilities_update_interval,
                &self.buffs_update_interval,
                &self.buff_agents_update_interval,
                &self.self_building_units_update_interval,
                &self.unit_permissions_update_interval,
                &self.carriers_update_interval,
                &self.torpedos_update_interval,
                &self.strikecrafts_update_interval,
                &self.trade_ports_update_interval,
                &self.trade_ships_update_interval,
                &self.remove_empty_phase_lane_unit_groups_interval,
                &self.scripts_update_interval,
                &self.unused_interval_35};
    }
} // namespace velk
