#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/units/ship_role.h"

#include <array>
#include <cstddef>
#include <map>

namespace velk
{
    class serializer;
    class simulation;
    class unit;
    class unit_definition;

    // Per-definition totals of a fleet summary.
    struct fleet_info_unit_info
    {
        u64 count = 0;
        // The weapons' penetration of the first unit of the definition.
        f32 penetration = 0.f;
        // The health definition's durability.
        f32 durability = 0.f;
        f32 total_dps = 0.f;
        // Hull points above the crippled threshold.
        f32 total_hull_points = 0.f;
        f32 total_armor_points = 0.f;
        f32 total_armor_strength = 0.f;
        f32 total_shield_points = 0.f;

        friend bool operator==(const fleet_info_unit_info&, const fleet_info_unit_info&) = default;
    };

    // "count", "penetration", "durability", "total_dps", "total_hull_points",
    // "total_armor_points", "total_armor_strength", "total_shield_points";
    // a float read that is not finite is a reader error and reads as 0.
    void serialize(serializer& s, fleet_info_unit_info& info);

    // Orders the per-definition entries by the definitions' load index, so
    // that sums over them never depend on addresses.
    struct fleet_info_definition_order
    {
        bool operator()(const unit_definition* a, const unit_definition* b) const;
    };

    // A running summary of a group of units: their damage per second,
    // penetration, durability, hit points, supply and roles. A gravity
    // well's per-player record keeps one for its friendly and one for its
    // enemy units; the strategic path finder reads the enemy one and the
    // computer players compare two to judge a fight.
    class fleet_info
    {
      public:
        using unit_info_map = std::map<const unit_definition*, fleet_info_unit_info, fleet_info_definition_order>;

        // Ships and stations (target-filter kinds strikecraft to starbase)
        // count; every other kind leaves the summary as it is.
        void add_unit(const unit& added);
        // Takes the unit's current amounts away again, each float total
        // clamped at 0; the last unit out empties the summary. A unit whose
        // entry or counts are missing (a loaded summary that disagrees with
        // its units) is reported and changes nothing.
        void remove_unit(const unit& removed);
        // The unit unless it is dead, then a carrier's strikecraft.
        void add_unit_recursive(const unit& added);

        // Some unit's primary role is attack_ship, anti_structure,
        // bomb_planet or raid.
        bool has_combat_ships() const;

        // Seconds for the attackers to destroy the targets: the largest float
        // when the attackers deal no damage, 0 when the targets have no hull.
        static f32 get_time_to_destroy(const fleet_info& attackers, const simulation& simulation,
                                       const fleet_info& targets);
        // Whether b needs more than threshold times as long to destroy a as a
        // needs to destroy b.
        static bool is_ratio_above(const fleet_info& a, const simulation& simulation, const fleet_info& b,
                                   f32 threshold);

        f32 get_dps() const { return _dps; }
        f32 get_dps_penetration() const { return _dps_penetration; }
        i32 get_defensive_supply_cost() const { return _defensive_supply_cost; }
        u64 get_total_unit_count() const { return _total_unit_count; }
        u64 get_primary_ship_role_count(ship_role role) const
        {
            return _primary_ship_role_counts.at(static_cast<std::size_t>(role));
        }
        const unit_info_map& get_unit_info_map() const { return _unit_info_map; }

        // The 32-bit wrapping sync checksum; the map's order does not count.
        u32 get_checksum() const;

        friend bool operator==(const fleet_info&, const fleet_info&) = default;
        // "dps", "dps_penetration", "defensive_supply_cost", "total_unit_count",
        // "primary_ship_role_counts" (6 counts), "unit_info_map": pairs of
        // [definition index, totals] sorted by definition id. A pair whose
        // definition is unknown or already listed is a reader error and is
        // skipped.
        friend void serialize(serializer& s, fleet_info& info);

      private:
        void clear();

        f32 _dps = 0.f;
        f32 _dps_penetration = 0.f;
        i32 _defensive_supply_cost = 0;
        u64 _total_unit_count = 0;
        std::array<u64, static_cast<std::size_t>(ship_role::count)> _primary_ship_role_counts = {};
        unit_info_map _unit_info_map;
    };

    void serialize(serializer& s, fleet_info& info);
} // namespace velk
