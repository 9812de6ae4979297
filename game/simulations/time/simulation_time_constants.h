#pragma once

#include "engine/utility/integer_types.h"

#include <array>
#include <chrono>

namespace velk
{
    // How often one subsystem of the tick runs: a whole number of ticks.
    struct simulation_subsystem_update_interval
    {
        simulation_subsystem_update_interval() = default;
        // The duration must be a multiple of the tick interval.
        explicit simulation_subsystem_update_interval(std::chrono::milliseconds duration);

        // The duration in seconds, as the phases hand it on as their step.
        f32 get_seconds() const { return static_cast<f32>(milliseconds.count()) * 0.001f; }

        std::chrono::milliseconds milliseconds{0};
        u32 ticks = 0;
    };

    // The simulation's 36 update intervals, in their fixed order.
    struct simulation_time_constants
    {
        // Every interval at its default duration.
        simulation_time_constants();

        simulation_subsystem_update_interval gravity_well_data_update_interval;
        simulation_subsystem_update_interval rally_point_update_interval;
        simulation_subsystem_update_interval loot_unit_update_interval;
        simulation_subsystem_update_interval special_operation_unit_update_interval;
        simulation_subsystem_update_interval player_assets_update_interval;
        simulation_subsystem_update_interval player_exotic_deliverable_update_interval;
        simulation_subsystem_update_interval player_research_update_interval;
        simulation_subsystem_update_interval player_victory_update_interval;
        simulation_subsystem_update_interval player_automation_update_interval;
        simulation_subsystem_update_interval player_missions_update_interval;
        simulation_subsystem_update_interval player_explore_update_interval;
        simulation_subsystem_update_interval player_alliance_offers_update_interval;
        simulation_subsystem_update_interval player_influence_update_interval;
        simulation_subsystem_update_interval player_unity_mana_update_interval;
        simulation_subsystem_update_interval player_statistics_snapshot_interval;
        simulation_subsystem_update_interval player_rankings_update_interval;
        simulation_subsystem_update_interval player_modifiers_update_interval;
        simulation_subsystem_update_interval npc_auction_update_interval;
        simulation_subsystem_update_interval unit_physics_update_interval;
        simulation_subsystem_update_interval unit_orders_update_interval;
        simulation_subsystem_update_interval culture_update_interval;
        // Read by no phase of the tick.
        simulation_subsystem_update_interval unused_interval_21;
        simulation_subsystem_update_interval passive_abilities_update_interval;
        simulation_subsystem_update_interval active_abilities_update_interval;
        simulation_subsystem_update_interval buffs_update_interval;
        simulation_subsystem_update_interval buff_agents_update_interval;
        simulation_subsystem_update_interval self_building_units_update_interval;
        simulation_subsystem_update_interval unit_permissions_update_interval;
        simulation_subsystem_update_interval carriers_update_interval;
        simulation_subsystem_update_interval torpedos_update_interval;
        simulation_subsystem_update_interval strikecrafts_update_interval;
        simulation_subsystem_update_interval trade_ports_update_interval;
        simulation_subsystem_update_interval trade_ships_update_interval;
        simulation_subsystem_update_interval remove_empty_phase_lane_unit_groups_interval;
        simulation_subsystem_update_interval scripts_update_interval;
        // Read by no phase of the tick.
        simulation_subsystem_update_interval unused_interval_35;

        static constexpr u64 interval_count = 36;
        // The intervals in their order.
        std::array<const simulation_subsystem_update_interval*, interval_count> get_all() const;

      private:
        template <typename Self>
        static auto list_intervals(Self& self)
            -> std::array<decltype(&self.gravity_well_data_update_interval), interval_count>;
    };
} // namespace velk
