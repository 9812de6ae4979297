#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/time/simulation_tick.h"

#include <array>
#include <vector>

namespace velk
{
    class serializer;

    inline constexpr u64 player_statistic_count = 82;

    // The statistics of a player at one snapshot.
    struct player_statistics_snapshot
    {
        simulation_tick tick;
        f32 owned_gravity_well_count = 0.f;
    };

    // The lowest and highest value a statistic took.
    struct player_statistic_range
    {
        f64 lower = 0.0;
        f64 upper = 0.0;
    };

    // A player's statistics: their history of snapshots and the range of
    // each statistic. The statistics themselves come with the players.
    class player_statistics
    {
      public:
        void take_snapshot(simulation_tick tick, f32 owned_gravity_well_count)
        {
            _history.push_back({tick, owned_gravity_well_count});
        }

        std::vector<player_statistics_snapshot>& get_history() { return _history; }

        // The damage the player's weapons dealt in all, and the part of it
        // beyond what killed their targets; the time its weapons sat idle
        // summed over the samples taken. The weapons add to them.
        f32 gross_damage_dealt = 0.f;
        f32 overkill_damage_dealt = 0.f;
        f32 weapon_idle_time = 0.f;
        u64 weapon_idle_time_sample_count = 0;

        // The idle time per sample, 0 without samples.
        f32 get_average_weapon_idle_time() const
        {
            return weapon_idle_time_sample_count == 0
                       ? 0.f
                       : weapon_idle_time / static_cast<f32>(weapon_idle_time_sample_count);
        }
        const std::array<player_statistic_range, player_statistic_count>& get_ranges() const { return _ranges; }
        std::array<player_statistic_range, player_statistic_count>& get_ranges() { return _ranges; }

        // "history" (each "tick", "owned_gravity_well_count"), "ranges"
        // (each statistic's [lower, upper]), "gross_damage_dealt",
        // "overkill_damage_dealt", "weapon_idle_time",
        // "weapon_idle_time_sample_count".
        friend void serialize(serializer& s, player_statistics& statistics);
        // The ordered sum of the snapshots' (tick + F(count)).
        friend u32 make_checksum(const player_statistics& statistics);

      private:
        std::vector<player_statistics_snapshot> _history;
        std::array<player_statistic_range, player_statistic_count> _ranges{};
    };

    void serialize(serializer& s, player_statistics_snapshot& snapshot);

    u32 make_checksum(const player_statistics& statistics);
} // namespace velk
