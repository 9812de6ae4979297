#include "game/simulations/units/gravity_wells/pip_group.h"

#include "engine/utility/assert.h"
#include "engine/utility/enum_name_table.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/simulation_players.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_sort_orders.h"
#include "game/simulations/target_filters/target_filter_unit_type.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_data.h"
#include "game/simulations/units/gravity_wells/gravity_well_player_data.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/phase_lanes/phase_lane_data.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/special_operations/special_operation_unit_data.h"
#include "game/simulations/units/strikecraft/strikecraft_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_queries.h"
#include "game/simulations/units/user_interface/unit_user_interface_definition.h"
#include "game/uniforms/game_uniforms.h"

#include <algorithm>
#include <limits>

namespace velk
{
    namespace
    {
        constexpr std::array<std::string_view, 3> pip_group_type_names = {"planet_orbit", "friendly_ships",
                                                                          "enemy_ships"};

        const std::optional<pip_type>& pip_group_pip_type_of(const unit_definition& definition)
        {
            static const std::optional<pip_type> pip_group_no_pip_type;
            return definition.user_interface != nullptr ? definition.user_interface->pip_type : pip_group_no_pip_type;
        }

        // Totals stop at the largest count rather than wrap.
        u32 pip_group_saturating_add(u32 a, u32 b)
        {
            return b > std::numeric_limits<u32>::max() - a ? std::numeric_limits<u32>::max() : a + b;
        }

        const special_operation_unit_kind_definition* pip_group_special_operation_kind(const simulation& simulation,
                                                                                       const unit& candidate)
        {
            const special_operation_unit_data* special = candidate.get_special_operation_unit_data();
            if (special == nullptr)
            {
                return nullptr;
            }
            return &simulation.get_uniforms().special_operation_unit.get_kind(
                special_operation_unit_kind_index(special->get_kind_index().raw_value()));
        }

        bool pip_group_is_self_or_ally(const simulation& simulation, const player& from, player_index towards)
        {
            const player_alliance_relationship relationship = from.get_alliance_relationship(simulation, towards);
            return relationship == player_alliance_relationship::self ||
                   relationship == player_alliance_relationship::ally;
        }
    } // namespace

    std::string_view to_string(pip_group_type value)
    {
        return name_from_table(pip_group_type_names, static_cast<u64>(value));
    }

    void pip_group::setup(const simulation_players& players)
    {
        // Never fewer than the highest index in use, so every owner fits.
        u64 size = players.get_npc_players().size() + playable_player_count;
        for (const player* each : players.get_all_players())
        {
            if (each->get_player_index().has_value())
            {
                size = std::max<u64>(size, each->get_player_index().value() + 1u);
            }
        }
        VELK_ASSERT(size <= std::numeric_limits<u16>::max());
        _per_player_counts.assign(static_cast<std::size_t>(size), pip_owner_counts{});
        _owners.clear();
    }

    void pip_group::clear()
    {
        _owners.clear();
        std::fill(_per_player_counts.begin(), _per_player_counts.end(), pip_owner_counts{});
    }

    void pip_group::add_unit(unit& added)
    {
        _units.push_back(&added);
        _total_supply =
            pip_group_saturating_add(_total_supply, get_unit_definition_supply_cost(*added.get_definition()));
    }

    bool pip_group::remove_unit(const unit& removed)
    {
        const auto found = std::find(_units.begin(), _units.end(), &removed);
        if (found == _units.end())
        {
            return false;
        }
        _units.erase(found);
        const u32 supply = get_unit_definition_supply_cost(*removed.get_definition());
        _total_supply -= std::min(supply, _total_supply);
        return true;
    }

    void pip_group::clear_units()
    {
        _units.clear();
        _total_supply = 0;
    }

    void pip_group::add_pips(player_index owner, const unit_definition& definition, u64 count, bool is_selected)
    {
        // Supply cost times count, never beyond what a signed 32-bit weight holds.
        const u64 product = static_cast<u64>(get_unit_definition_supply_cost(definition)) *
                            std::min<u64>(count, std::numeric_limits<u32>::max());
        const u32 weight = static_cast<u32>(std::min<u64>(product, std::numeric_limits<i32>::max()));
        if (weight < 1 || !owner.has_value())
        {
            return;
        }
        if (!VELK_CHECK(owner.value() < _per_player_counts.size()))
        {
            return;
        }
        const std::optional<velk::pip_type>& type = pip_group_pip_type_of(definition);
        if (!VELK_CHECK(type.has_value() && *type < pip_type::count))
        {
            return;
        }
        pip_owner_counts& counts = _per_player_counts[owner.value()];
        if (counts.total == 0)
        {
            _owners.push_back(owner);
        }
        const std::size_t slot = static_cast<std::size_t>(*type);
        counts.total = pip_group_saturating_add(counts.total, weight);
        counts.total_by_pip_type[slot] = pip_group_saturating_add(counts.total_by_pip_type[slot], weight);
        if (is_selected)
        {
            counts.selected_total = pip_group_saturating_add(counts.selected_total, weight);
            counts.selected_by_pip_type[slot] = pip_group_saturating_add(counts.selected_by_pip_type[slot], weight);
        }
    }

    void pip_group::rebuild(const player* viewer)
    {
        clear();
        if (!_units.empty())
        {
            for (unit* each : _units)
            {
                const player* owner = each->get_owner_player();
                add_pips(owner != nullptr ? owner->get_player_index() : player_index(), *each->get_definition(), 1,
                         each->get_user_interface_data()._is_selected);
            }
        }
        else
        {
            for (const unit_count_entry& entry : _unit_count_entries)
            {
                add_pips(entry.player_index, *entry.unit_definition, entry.count, false);
            }
        }
        const player_index viewer_index = viewer != nullptr ? viewer->get_player_index() : player_index();
        sort_pip_group_players(_owners, viewer_index,
                               [this](player_index each) { return _per_player_counts[each.value()].total; });
    }

    const pip_owner_counts& pip_group::get_owner_counts(player_index owner) const
    {
        static const pip_owner_counts pip_group_no_counts;
        if (!owner.has_value() || owner.value() >= _per_player_counts.size())
        {
            return pip_group_no_counts;
        }
        return _per_player_counts[owner.value()];
    }

    void pip_group_set::setup(const simulation_players& players)
    {
        for (pip_group& group : _groups)
        {
            group.setup(players);
        }
    }

    void pip_group_set::grow_to_cover(player_index joined)
    {
        if (!joined.has_value())
        {
            return;
        }
        for (pip_group& group : _groups)
        {
            if (group._per_player_counts.size() <= joined.value())
            {
                group._per_player_counts.resize(joined.value() + 1u);
            }
        }
    }

    pip_group_type pip_group_set::classify(const simulation& simulation, player_index owner,
                                           const unit_definition& classifying_definition, bool is_planet_defense_kind,
                                           const unit* primary_fixture, const player* viewer)
    {
        const u16 owner_value = owner.raw_value();
        if (primary_fixture != nullptr && primary_fixture->is_planet())
        {
            const player* planet_owner = primary_fixture->get_owner_player();
            if (planet_owner == nullptr)
            {
                // NPC units and units without an owner defend an unowned planet.
                if (owner_value >= playable_player_count)
                {
                    return pip_group_type::planet_orbit;
                }
            }
            else if (planet_owner->is_npc())
            {
                if (owner == planet_owner->get_player_index())
                {
                    return pip_group_type::planet_orbit;
                }
            }
            else if (pip_group_is_self_or_ally(simulation, *planet_owner, owner) &&
                     (is_planet_defense_kind || classifying_definition.structure != nullptr ||
                      classifying_definition.target_filter_unit_type == target_filter_unit_type::starbase))
            {
                return pip_group_type::planet_orbit;
            }
        }
        if (viewer != nullptr && owner.has_value() && pip_group_is_self_or_ally(simulation, *viewer, owner))
        {
            return pip_group_type::friendly_ships;
        }
        return pip_group_type::enemy_ships;
    }

    void pip_group_set::reset_groups()
    {
        for (pip_group& group : _groups)
        {
            group._units.clear();
            group._unit_count_entries.clear();
            group._total_supply = 0;
        }
    }

    void pip_group_set::finish_rebuild(const player* viewer)
    {
        _largest_total = 0;
        for (pip_group& group : _groups)
        {
            _largest_total = std::max(_largest_total, group._total_supply);
            group.rebuild(viewer);
        }
    }

    void pip_group_set::rebuild_from_units(const simulation& simulation, const unit* primary_fixture,
                                           const std::vector<unit*>& units, const player* viewer)
    {
        reset_groups();
        for (unit* each : units)
        {
            const special_operation_unit_kind_definition* kind = pip_group_special_operation_kind(simulation, *each);
            if ((kind != nullptr && !kind->is_ever_controllable) ||
                !pip_group_pip_type_of(*each->get_definition()).has_value() || each->get_health().is_dead() ||
                each->is_fully_unbuilt())
            {
                continue;
            }
            const strikecraft_data* strikecraft = each->get_strikecraft_data();
            const unit_definition& classifying =
                strikecraft != nullptr && strikecraft->owner_carrier_definition != nullptr
                    ? *strikecraft->owner_carrier_definition
                    : *each->get_definition();
            const player* owner = each->get_owner_player();
            const pip_group_type type =
                classify(simulation, owner != nullptr ? owner->get_player_index() : player_index(), classifying,
                         kind != nullptr && kind->should_be_in_planet_defenses_pip_group, primary_fixture, viewer);
            pip_group& group = _groups[static_cast<std::size_t>(type)];
            group._units.push_back(each);
            group._total_supply =
                pip_group_saturating_add(group._total_supply, get_unit_definition_supply_cost(*each->get_definition()));
        }
        finish_rebuild(viewer);
    }

    void pip_group_set::rebuild_from_last_detected_data(const simulation& simulation, const unit* primary_fixture,
                                                        const gravity_well_player_data& player_data,
                                                        const player* viewer)
    {
        reset_groups();
        VELK_ASSERT(!player_data.is_fully_detected());
        for (const std::vector<unit_count_entry>* entries :
             {&player_data.last_detected_data.attackable_enemy_units,
              &player_data.last_detected_data.attackable_friendly_not_self_units})
        {
            for (const unit_count_entry& entry : *entries)
            {
                if (entry.unit_definition == nullptr || !pip_group_pip_type_of(*entry.unit_definition).has_value())
                {
                    continue;
                }
                // A kind index the uniforms do not hold (saved elsewhere)
                // counts as an ordinary unit.
                const special_operation_unit_uniforms& kinds = simulation.get_uniforms().special_operation_unit;
                const bool is_planet_defense_kind =
                    entry.special_operation_unit_kind_index.has_value() &&
                    entry.special_operation_unit_kind_index.value() < kinds.special_operation_unit_kinds.size() &&
                    kinds.get_kind(special_operation_unit_kind_index(entry.special_operation_unit_kind_index.value()))
                        .should_be_in_planet_defenses_pip_group;
                const unit_definition& classifying = entry.strikecraft_owner_carrier_definition != nullptr
                                                         ? *entry.strikecraft_owner_carrier_definition
                                                         : *entry.unit_definition;
                const pip_group_type type = classify(simulation, entry.player_index, classifying,
                                                     is_planet_defense_kind, primary_fixture, viewer);
                pip_group& group = _groups[static_cast<std::size_t>(type)];
                group._unit_count_entries.push_back(entry);
                const u64 supply = static_cast<u64>(get_unit_definition_supply_cost(*entry.unit_definition)) *
                                   std::min<u64>(entry.count, std::numeric_limits<u32>::max());
                group._total_supply = pip_group_saturating_add(
                    group._total_supply, static_cast<u32>(std::min<u64>(supply, std::numeric_limits<u32>::max())));
            }
        }
        finish_rebuild(viewer);
    }

    void pip_group_set::remove_unit(const unit& removed)
    {
        for (pip_group& group : _groups)
        {
            if (group.remove_unit(removed))
            {
                return;
            }
        }
    }

    void pip_group_set::reset()
    {
        reset_groups();
        for (pip_group& group : _groups)
        {
            group.clear();
        }
        _largest_total = 0;
    }

    bool pip_group::check_teardown() const
    {
        return VELK_CHECK(_units.empty());
    }

    bool pip_group_set::check_teardown() const
    {
        bool is_empty = true;
        for (const pip_group& group : _groups)
        {
            is_empty = group.check_teardown() && is_empty;
        }
        return is_empty;
    }

    bool can_unit_have_pips(const simulation& simulation, const unit& candidate)
    {
        const special_operation_unit_kind_definition* kind = pip_group_special_operation_kind(simulation, candidate);
        return (kind == nullptr || kind->is_ever_controllable) &&
               pip_group_pip_type_of(*candidate.get_definition()).has_value();
    }

    void rebuild_all_pip_groups_for_player(simulation& simulation, const player* viewer)
    {
        for (unit* each : simulation.get_units()._gravity_wells)
        {
            each->get_gravity_well_data()->rebuild_pip_groups_for_player(simulation, viewer);
        }
        for (unit* each : simulation.get_units()._all_phase_lanes)
        {
            phase_lane_data& lane = *each->get_phase_lane_data();
            lane.pip_groups.rebuild_from_units(simulation, nullptr, lane.get_units(), viewer);
        }
        if (viewer == nullptr)
        {
            return;
        }
        for (unit* each : simulation.get_units()._fleets)
        {
            if (each->get_owner_player() == viewer)
            {
                each->get_fleet_data()->rebuild_pip_groups(viewer);
            }
        }
    }
} // namespace velk
