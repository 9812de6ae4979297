#include "game/simulations/players/statistics/player_statistics.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/units/unit.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        void statistics_serialize_values(serializer& s, std::string_view key, player_statistic_values& values)
        {
            serialize(s, key, values);
            if (s.is_reading())
            {
                for (f32& value : values)
                {
                    check_finite_after_read(s, key, value);
                }
            }
        }

        u32 statistics_values_checksum(const player_statistic_values& values)
        {
            return make_list_checksum(values, [](f32 value) { return fletcher32_of(value); });
        }

        // Overwrites the values the player's state gives at the snapshot.
        // The income values from the player's breakdown: the totals with the
        // income from others and the scale, the named terms as they stand
        // and "_from_other" the rest of the asset's source terms.
        void statistics_read_income(const player_asset_income_rates& rates, player_statistics_snapshot& snapshot)
        {
            const asset_values total = rates.get_total_income_rates(true);
            const auto other_of = [&rates](std::size_t t) {
                return rates.home_planet_rates[t] + rates.structure_passive_income_rates[t] +
                       rates.empire_modifier_rates[t] + rates.unit_passive_income_rates[t];
            };
            using type = player_statistic_type;
            snapshot.get(type::credit_total_income_rate) = total.credits;
            snapshot.get(type::credit_income_rate_from_planet_tracks) = rates.planet_track_rates[0];
            snapshot.get(type::credit_income_rate_from_trade_ports) = rates.trade_rates[0];
            // Credits have no asteroid statistic: their (always empty)
            // asteroid term counts as other.
            snapshot.get(type::credit_income_rate_from_other) = rates.asteroid_rates[0] + other_of(0);
            snapshot.get(type::credit_planet_maintenance_cost_rate) = rates.planet_maintenance_cost_rates[0];
            snapshot.get(type::credit_tax_rate) = rates.tax_rates[0];
            snapshot.get(type::metal_total_income_rate) = total.metal;
            snapshot.get(type::metal_income_rate_from_planet_tracks) = rates.planet_track_rates[1];
            snapshot.get(type::metal_income_rate_from_asteroids) = rates.asteroid_rates[1];
            snapshot.get(type::metal_income_rate_from_trade_ports) = rates.trade_rates[1];
            snapshot.get(type::metal_income_rate_from_other) = other_of(1);
            snapshot.get(type::metal_tax_rate) = rates.tax_rates[1];
            snapshot.get(type::crystal_total_income_rate) = total.crystal;
            snapshot.get(type::crystal_income_rate_from_planet_tracks) = rates.planet_track_rates[2];
            snapshot.get(type::crystal_income_rate_from_asteroids) = rates.asteroid_rates[2];
            snapshot.get(type::crystal_income_rate_from_trade_ports) = rates.trade_rates[2];
            snapshot.get(type::crystal_income_rate_from_other) = other_of(2);
            snapshot.get(type::crystal_tax_rate) = rates.tax_rates[2];
        }

        void statistics_read_player_state(const player& owner, player_statistics_snapshot& snapshot)
        {
            const std::vector<unit*>& planets = owner.units.get_planets();
            snapshot.get(player_statistic_type::planets) = static_cast<f32>(planets.size());
            u64 civilian_slots = 0;
            u64 military_slots = 0;
            std::array<i64, planet_track_count> track_levels{};
            for (const unit* planet : planets)
            {
                const planet_data* data = planet->get_planet_data();
                if (data == nullptr)
                {
                    continue;
                }
                civilian_slots += data->used_structure_slots[0];
                military_slots += data->used_structure_slots[1];
                for (std::size_t i = 0; i < planet_track_count; ++i)
                {
                    const planet_track_level level = data->tracks[i].current_level;
                    VELK_ASSERT(level.has_value());
                    track_levels[i] += level.has_value() ? level.value() : 0;
                }
            }
            snapshot.get(player_statistic_type::civilian_structure_slots) = static_cast<f32>(civilian_slots);
            snapshot.get(player_statistic_type::military_structure_slots) = static_cast<f32>(military_slots);
            const auto level_of = [&track_levels](planet_track_type type) {
                return static_cast<f32>(track_levels[static_cast<std::size_t>(type)]);
            };
            snapshot.get(player_statistic_type::planet_track_levels_defense) = level_of(planet_track_type::defense);
            snapshot.get(player_statistic_type::planet_track_levels_logistics) = level_of(planet_track_type::logistics);
            snapshot.get(player_statistic_type::planet_track_levels_commerce) = level_of(planet_track_type::commerce);
            snapshot.get(player_statistic_type::planet_track_levels_mining) = level_of(planet_track_type::mining);
            snapshot.get(player_statistic_type::planet_track_levels_surveying) = level_of(planet_track_type::surveying);
            snapshot.get(player_statistic_type::supply_used) =
                static_cast<f32>(owner.units.get_used_supply_in_future());
            snapshot.get(player_statistic_type::completed_research_subjects) =
                static_cast<f32>(owner.research.completed_research_subjects.size());
            const asset_values& balance = owner.command_state.assets;
            snapshot.get(player_statistic_type::credit_balance) = balance.credits;
            snapshot.get(player_statistic_type::metal_balance) = balance.metal;
            snapshot.get(player_statistic_type::crystal_balance) = balance.crystal;
            snapshot.get(player_statistic_type::civilian_research_points) =
                std::floor(owner.research.get_domain(research_domain::civilian).research_points);
            snapshot.get(player_statistic_type::military_research_points) =
                std::floor(owner.research.get_domain(research_domain::military).research_points);
            snapshot.get(player_statistic_type::max_influence_points) =
                static_cast<f32>(owner.influence.max_influence_points);
        }
    } // namespace

    void serialize(serializer& s, player_statistics_snapshot& snapshot)
    {
        serialize_with_default(s, "tick", snapshot.tick, simulation_tick{});
        statistics_serialize_values(s, "values", snapshot.values);
    }

    u32 make_checksum(const player_statistics_snapshot& snapshot)
    {
        return snapshot.tick.raw_value() + statistics_values_checksum(snapshot.values);
    }

    void player_statistics::take_snapshot(const simulation& simulation, const player& owner, simulation_tick tick,
                                          u32 dominant_culture_gravity_well_count)
    {
        player_statistics_snapshot snapshot;
        snapshot.tick = tick;
        snapshot.values = accumulated_statistic_values;
        statistics_read_player_state(owner, snapshot);
        statistics_read_income(owner.assets.compute_income_rates(simulation, owner), snapshot);
        snapshot.get(player_statistic_type::dominant_culture_gravity_wells) =
            static_cast<f32>(dominant_culture_gravity_well_count);
        VELK_ASSERT(highest_unit_level.has_value());
        snapshot.get(player_statistic_type::highest_experience_level) =
            highest_unit_level.has_value() ? static_cast<f32>(highest_unit_level.value()) + 1.f : 0.f;
        for (std::size_t i = 0; i < snapshot.values.size(); ++i)
        {
            _min_snapshot.values[i] = std::min(_min_snapshot.values[i], snapshot.values[i]);
            _max_snapshot.values[i] = std::max(_max_snapshot.values[i], snapshot.values[i]);
        }
        _snapshots.push_back(snapshot);
    }

    void serialize(serializer& s, player_statistics& statistics)
    {
        serialize_vector(s, "snapshots", statistics._snapshots);
        serialize_object(s, "min_snapshot", statistics._min_snapshot);
        serialize_object(s, "max_snapshot", statistics._max_snapshot);
        serialize_finite(s, "gross_damage_dealt", statistics.gross_damage_dealt);
        serialize_finite(s, "overkill_damage_dealt", statistics.overkill_damage_dealt);
        serialize_size(s, "weapon_idle_time_count", statistics.weapon_idle_time_count);
        serialize_finite(s, "accumulated_weapon_idle_time", statistics.accumulated_weapon_idle_time);
        serialize(s, "highest_unit_level", statistics.highest_unit_level);
        serialize(s, "loot_collected_counts", statistics.loot_collected_counts);
        statistics_serialize_values(s, "accumulated_statistic_values", statistics.accumulated_statistic_values);
    }

    u32 make_checksum(const player_statistics& statistics)
    {
        return make_list_checksum(statistics._snapshots,
                                  [](const player_statistics_snapshot& each) { return make_checksum(each); }) +
               make_checksum(statistics._min_snapshot) + make_checksum(statistics._max_snapshot) +
               fletcher32_of(statistics.gross_damage_dealt) + fletcher32_of(statistics.overkill_damage_dealt) +
               fletcher32_of(statistics.weapon_idle_time_count) +
               fletcher32_of(statistics.accumulated_weapon_idle_time) +
               static_cast<u32>(statistics.highest_unit_level.raw_value()) +
               make_list_checksum(statistics.loot_collected_counts, [](u64 count) { return fletcher32_of(count); }) +
               statistics_values_checksum(statistics.accumulated_statistic_values);
    }
} // namespace velk
