#pragma once

#include "engine/utility/integer_types.h"
#include "engine/utility/named_integral.h"
#include "game/simulations/players/statistics/player_statistic_type.h"
#include "game/simulations/time/simulation_tick.h"

#include <array>
#include <vector>

namespace velk
{
    class player;
    class simulation;
    class serializer;

    using player_statistic_values = std::array<f32, player_statistic_count>;

    // The statistics of a player at one tick.
    struct player_statistics_snapshot
    {
        simulation_tick tick;
        player_statistic_values values{};

        f32 get(player_statistic_type type) const { return values[static_cast<std::size_t>(type)]; }
        f32& get(player_statistic_type type) { return values[static_cast<std::size_t>(type)]; }
    };

    // "tick" (only when set), "values" (exactly 82 finite numbers).
    void serialize(serializer& s, player_statistics_snapshot& snapshot);
    // The tick plus the position-weighted fletcher32 of each value.
    u32 make_checksum(const player_statistics_snapshot& snapshot);

    struct unit_level_index_tag;
    // A unit's level as an index, 0 being the first level.
    using unit_level_index = named_integral<u8, unit_level_index_tag>;

    // A player's history for the end of the game: one snapshot of every
    // statistic per interval, the lowest and highest value each took in any
    // snapshot, and the running totals that events add to.
    class player_statistics
    {
      public:
        // Appends a snapshot of the running totals with the values read off
        // the player's state now (its income from its breakdown in the
        // simulation), and widens the extremes to it.
        void take_snapshot(const simulation& simulation, const player& owner, simulation_tick tick,
                           u32 dominant_culture_gravity_well_count);

        // Adds to one running total.
        void add(player_statistic_type type, f32 amount)
        {
            accumulated_statistic_values[static_cast<std::size_t>(type)] += amount;
        }

        const std::vector<player_statistics_snapshot>& get_snapshots() const { return _snapshots; }
        // Hands the snapshots over (to the game summary), leaving none.
        std::vector<player_statistics_snapshot> take_snapshots() { return std::move(_snapshots); }
        const player_statistics_snapshot& get_min_snapshot() const { return _min_snapshot; }
        const player_statistics_snapshot& get_max_snapshot() const { return _max_snapshot; }

        f32 gross_damage_dealt = 0.f;
        f32 overkill_damage_dealt = 0.f;
        u64 weapon_idle_time_count = 0;
        f32 accumulated_weapon_idle_time = 0.f;
        // The idle time per sample, 0 without samples.
        f32 get_average_weapon_idle_time() const
        {
            return weapon_idle_time_count == 0
                       ? 0.f
                       : accumulated_weapon_idle_time / static_cast<f32>(weapon_idle_time_count);
        }
        unit_level_index highest_unit_level{0};
        // One count per loot kind.
        std::array<u64, 2> loot_collected_counts{};
        player_statistic_values accumulated_statistic_values{};

        // "snapshots", "min_snapshot", "max_snapshot", then the members in
        // order.
        friend void serialize(serializer& s, player_statistics& statistics);
        friend u32 make_checksum(const player_statistics& statistics);

      private:
        std::vector<player_statistics_snapshot> _snapshots;
        player_statistics_snapshot _min_snapshot;
        player_statistics_snapshot _max_snapshot;
    };

    void serialize(serializer& s, player_statistics& statistics);
    u32 make_checksum(const player_statistics& statistics);
} // namespace velk
