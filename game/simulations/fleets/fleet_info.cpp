#include "game/simulations/fleets/fleet_info.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/carriers/carrier_data.h"
#include "game/simulations/units/health/unit_armor_strength.h"
#include "game/simulations/units/health/unit_health_definition.h"
#include "game/simulations/units/structures/structure_definition.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/game_uniforms.h"
#include "game/uniforms/text_checksum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk
{
    namespace
    {
        constexpr f32 fleet_info_largest_float = std::numeric_limits<f32>::max();

        // Whether the unit's kind enters fleet summaries: ships and stations.
        bool is_fleet_info_unit_type(target_filter_unit_type type)
        {
            if (type == target_filter_unit_type::count)
            {
                VELK_ASSERT(false);
                return false;
            }
            return static_cast<u32>(type) <= static_cast<u32>(target_filter_unit_type::starbase);
        }

        bool is_fleet_info_defensive(const unit_definition& definition)
        {
            return definition.ship_roles.has_combat_role ||
                   definition.target_filter_unit_type == target_filter_unit_type::starbase ||
                   (definition.structure != nullptr && definition.structure->has(structure_role::defense));
        }

        bool is_fleet_info_crippled(const unit& member)
        {
            const unit_health& health = member.get_health();
            return !(health.max_crippled_hull_points <= health.current_hull_points);
        }

        // The armour factor: damage taken per point of defence.
        f32 fleet_info_armor_factor(f32 k, f32 x)
        {
            if (x >= 0.f)
            {
                return 1.f / (1.f + k * x);
            }
            return 2.f - 1.f / (1.f - k * x);
        }

        f32 fleet_info_reduce(f32 total, f32 amount)
        {
            return std::max(total - amount, 0.f);
        }

        u32 fleet_info_unit_info_checksum(const fleet_info_unit_info& info)
        {
            return fletcher32_of(info.count) + fletcher32_of(info.penetration) + fletcher32_of(info.durability) +
                   fletcher32_of(info.total_dps) + fletcher32_of(info.total_hull_points) +
                   fletcher32_of(info.total_armor_points) + fletcher32_of(info.total_armor_strength) +
                   fletcher32_of(info.total_shield_points);
        }
    } // namespace

    bool fleet_info_definition_order::operator()(const unit_definition* a, const unit_definition* b) const
    {
        if (a == nullptr || b == nullptr)
        {
            return a == nullptr && b != nullptr;
        }
        return a->get_index().raw_value() < b->get_index().raw_value();
    }

    void serialize(serializer& s, fleet_info_unit_info& info)
    {
        serialize(s, "count", info.count);
        serialize_finite(s, "penetration", info.penetration);
        serialize_finite(s, "durability", info.durability);
        serialize_finite(s, "total_dps", info.total_dps);
        serialize_finite(s, "total_hull_points", info.total_hull_points);
        serialize_finite(s, "total_armor_points", info.total_armor_points);
        serialize_finite(s, "total_armor_strength", info.total_armor_strength);
        serialize_finite(s, "total_shield_points", info.total_shield_points);
    }

    void fleet_info::clear()
    {
        *this = fleet_info();
    }

    void fleet_info::add_unit(const unit& added)
    {
        const unit_definition& definition = *added.get_definition();
        if (!is_fleet_info_unit_type(definition.target_filter_unit_type))
        {
            return;
        }
        const std::optional<ship_role> primary = definition.ship_roles.get_primary_ship_role();
        if (primary)
        {
            ++_primary_ship_role_counts.at(static_cast<std::size_t>(*primary));
        }
        if (is_fleet_info_defensive(definition))
        {
            _defensive_supply_cost += definition.get_supply_cost();
        }
        ++_total_unit_count;

        auto [entry, is_new] = _unit_info_map.try_emplace(&definition);
        fleet_info_unit_info& info = entry->second;
        if (is_new)
        {
            info.penetration = added.get_weapons().get_penetration();
            info.durability = definition.health != nullptr ? definition.health->durability : 0.f;
        }
        const bool is_crippled = is_fleet_info_crippled(added);
        if (definition.health != nullptr)
        {
            const unit_health& health = added.get_health();
            if (!is_crippled)
            {
                info.total_hull_points += health.current_hull_points - health.max_crippled_hull_points;
            }
            info.total_armor_points += health.current_armor_points;
            info.total_armor_strength += get_unit_armor_strength(added);
            info.total_shield_points += health.current_shield_points;
        }
        ++info.count;
        if (!is_crippled)
        {
            const f32 dps = added.get_weapons().get_damage_per_second();
            info.total_dps += dps;
            _dps += dps;
            _dps_penetration += dps * info.penetration;
        }
    }

    void fleet_info::remove_unit(const unit& removed)
    {
        const unit_definition& definition = *removed.get_definition();
        if (!is_fleet_info_unit_type(definition.target_filter_unit_type))
        {
            return;
        }
        // A loaded summary may disagree with its units: every count that
        // would go below zero is reported and the unit is left in.
        const std::optional<ship_role> primary = definition.ship_roles.get_primary_ship_role();
        if (primary && !VELK_CHECK(_primary_ship_role_counts.at(static_cast<std::size_t>(
                                       definition.ship_roles.get_primary_ship_role().value())) > 0))
        {
            return;
        }
        if (!VELK_CHECK(_total_unit_count > 0))
        {
            return;
        }
        const auto iter = _unit_info_map.find(&definition);
        if (!VELK_CHECK(iter != _unit_info_map.end()))
        {
            return;
        }
        fleet_info_unit_info* const unit_info = &iter->second;
        if (!VELK_CHECK(unit_info->count > 0))
        {
            return;
        }

        if (primary)
        {
            --_primary_ship_role_counts.at(static_cast<std::size_t>(*primary));
        }
        if (is_fleet_info_defensive(definition))
        {
            _defensive_supply_cost -= definition.get_supply_cost();
            VELK_ASSERT(_defensive_supply_cost >= 0);
        }
        --_total_unit_count;

        const bool is_crippled = is_fleet_info_crippled(removed);
        if (definition.health != nullptr)
        {
            const unit_health& health = removed.get_health();
            if (!is_crippled)
            {
                unit_info->total_hull_points = fleet_info_reduce(
                    unit_info->total_hull_points, health.current_hull_points - health.max_crippled_hull_points);
            }
            unit_info->total_armor_points =
                fleet_info_reduce(unit_info->total_armor_points, health.current_armor_points);
            unit_info->total_armor_strength =
                fleet_info_reduce(unit_info->total_armor_strength, get_unit_armor_strength(removed));
            unit_info->total_shield_points =
                fleet_info_reduce(unit_info->total_shield_points, health.current_shield_points);
        }
        --unit_info->count;
        if (!is_crippled)
        {
            const f32 dps = removed.get_weapons().get_damage_per_second();
            unit_info->total_dps = fleet_info_reduce(unit_info->total_dps, dps);
            _dps = fleet_info_reduce(_dps, dps);
            _dps_penetration = fleet_info_reduce(_dps_penetration, dps * unit_info->penetration);
        }
        if (_total_unit_count == 0)
        {
            clear();
        }
    }

    void fleet_info::add_unit_recursive(const unit& added)
    {
        if (added.get_health().is_dead())
        {
            return;
        }
        add_unit(added);
        if (const carrier_data* const carrier = added.get_carrier_data())
        {
            for (const unit* strikecraft : carrier->get_strikecraft())
            {
                add_unit_recursive(*strikecraft);
            }
        }
    }

    bool fleet_info::has_combat_ships() const
    {
        for (const ship_role role :
             {ship_role::attack_ship, ship_role::anti_structure, ship_role::bomb_planet, ship_role::raid})
        {
            if (get_primary_ship_role_count(role) != 0)
            {
                return true;
            }
        }
        return false;
    }

    f32 fleet_info::get_time_to_destroy(const fleet_info& attackers, const simulation& simulation,
                                        const fleet_info& targets)
    {
        const auto has_positive = [](const unit_info_map& map, f32 fleet_info_unit_info::*field) {
            return std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.second.*field > 0.f; });
        };
        if (!has_positive(attackers._unit_info_map, &fleet_info_unit_info::total_dps))
        {
            return fleet_info_largest_float;
        }
        if (!has_positive(targets._unit_info_map, &fleet_info_unit_info::total_hull_points))
        {
            return 0.f;
        }
        const f32 k = simulation.get_uniforms().unit.damage_scalar_per_additive_defensive_value;
        f32 total = 0.f;
        for (const auto& [target_definition, target] : targets._unit_info_map)
        {
            if (!(target.total_hull_points > 0.f))
            {
                continue;
            }
            f32 strength = target.total_armor_strength;
            const f32 count = static_cast<f32>(target.count);
            if (std::fabs(count) > 0.0001f)
            {
                strength /= count;
            }
            const f32 armor_factor = fleet_info_armor_factor(k, strength);
            f32 damage = 0.f;
            for (const auto& [attacker_definition, attacker] : attackers._unit_info_map)
            {
                damage += fleet_info_armor_factor(k, std::max(target.durability - attacker.penetration, 0.f)) *
                          attacker.total_dps;
            }
            if (!(damage > 0.f))
            {
                return fleet_info_largest_float;
            }
            if (target.total_armor_points > 0.f && std::fabs(armor_factor) <= 0.001f)
            {
                return fleet_info_largest_float;
            }
            const f32 armor_damage = damage * armor_factor;
            const f32 armor_time = std::fabs(armor_damage) > 0.0001f ? target.total_armor_points / armor_damage
                                                                     : target.total_armor_points;
            total += (target.total_shield_points + target.total_hull_points) / damage + armor_time;
        }
        return total;
    }

    bool fleet_info::is_ratio_above(const fleet_info& a, const simulation& simulation, const fleet_info& b,
                                    f32 threshold)
    {
        const f32 a_destroys_b = get_time_to_destroy(a, simulation, b);
        const f32 b_destroys_a = get_time_to_destroy(b, simulation, a);
        const f32 ratio = a_destroys_b > 0.f ? b_destroys_a / a_destroys_b : fleet_info_largest_float;
        return ratio > threshold;
    }

    u32 fleet_info::get_checksum() const
    {
        u32 checksum = fletcher32_of(_dps) + fletcher32_of(_dps_penetration) +
                       static_cast<u32>(_defensive_supply_cost) + fletcher32_of(_total_unit_count);
        for (std::size_t i = 0; i < _primary_ship_role_counts.size(); ++i)
        {
            const u64 count = _primary_ship_role_counts[i];
            checksum += (count != 0 ? fletcher32_of(count) : 1u) * static_cast<u32>(i + 1);
        }
        for (const auto& [definition, info] : _unit_info_map)
        {
            const u32 id_checksum = definition != nullptr ? make_text_checksum(definition->get_id().get_text()) : 0u;
            checksum += fleet_info_unit_info_checksum(info) * id_checksum;
        }
        return checksum;
    }

    void serialize(serializer& s, fleet_info& info)
    {
        serialize_finite(s, "dps", info._dps);
        serialize_finite(s, "dps_penetration", info._dps_penetration);
        serialize(s, "defensive_supply_cost", info._defensive_supply_cost);
        serialize(s, "total_unit_count", info._total_unit_count);
        serialize(s, "primary_ship_role_counts", info._primary_ship_role_counts);

        constexpr std::string_view key = "unit_info_map";
        if (s.is_reading())
        {
            reader& r = s.get_reader();
            info._unit_info_map.clear();
            u64 size = 0;
            r.begin_array(key, size, size_compression{}, false);
            for (u64 i = 0; i < size; ++i)
            {
                begin_fixed_size_array_element(s, 2, false);
                const unit_definition* definition = nullptr;
                serialize_definition_ptr_element(s, definition);
                fleet_info_unit_info unit_info;
                serialize_element(s, unit_info);
                if (definition == nullptr)
                {
                    r.add_error(fmt::format("{}: a pair without a unit definition is skipped", key));
                }
                else if (!info._unit_info_map.emplace(definition, unit_info).second)
                {
                    r.add_error(fmt::format("{}: unit definition '{}' is listed twice; the pair is skipped", key,
                                            definition->get_id().get_text()));
                }
                r.end_array_element();
            }
            r.end_array();
            return;
        }

        // Written in definition id order, byte by byte, so that the data does
        // not depend on the order the definitions were loaded in.
        std::vector<std::pair<const unit_definition*, fleet_info_unit_info*>> entries;
        entries.reserve(info._unit_info_map.size());
        for (auto& [definition, unit_info] : info._unit_info_map)
        {
            entries.emplace_back(definition, &unit_info);
        }
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.first->get_id().get_text() < b.first->get_id().get_text();
        });
        writer& w = s.get_writer();
        w.begin_array(key, entries.size(), size_compression{}, false, false);
        for (auto& [definition, unit_info] : entries)
        {
            begin_fixed_size_array_element(s, 2, false);
            const unit_definition* written = definition;
            serialize_definition_ptr_element(s, written);
            serialize_element(s, *unit_info);
            w.end_array_element();
        }
        w.end_array();
    }
} // namespace velk
