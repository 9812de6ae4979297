#include "game/simulations/units/fleets/fleet_data.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "engine/utility/assert.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/core/stand_in_calls.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/players/player.h"
#include "game/simulations/simulation.h"
#include "game/simulations/units/factories/unit_factory.h"
#include "game/simulations/units/health/unit_health.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_component_teardown.h"
#include "game/simulations/units/unit_definition.h"
#include "game/simulations/units/unit_queries.h"
#include "game/simulations/units/user_interface/unit_user_interface_definition.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace velk
{
    namespace
    {
        // The place a fleet member counts in: a gravity well is its own,
        // any other unit its current gravity well, else its destination's.
        const unit* fleet_gravity_well_of(const unit* member)
        {
            if (member == nullptr)
            {
                return nullptr;
            }
            if (member->is_gravity_well())
            {
                return member;
            }
            return member->get_current_gravity_well() != nullptr ? member->get_current_gravity_well()
                                                                 : member->get_destination_gravity_well();
        }

        bool fleet_member_has_pip_type(const unit& member)
        {
            const unit_user_interface_definition* interface = member.get_definition()->user_interface.get();
            return interface != nullptr && interface->pip_type.has_value();
        }

        u32 fleet_definition_index_of(const unit_definition& definition)
        {
            return definition.get_index().raw_value();
        }

        // Supply totals stop at the largest signed count rather than wrap.
        i32 fleet_supply_after(i32 total, u32 supply, bool is_adding)
        {
            const i64 next = is_adding ? static_cast<i64>(total) + supply : static_cast<i64>(total) - supply;
            return static_cast<i32>(
                std::clamp<i64>(next, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
        }
    } // namespace

    void fleet_data::add_unit(unit& member)
    {
        _units.push_back(&member);
        member.set_owner_fleet(this_unit.get());
        const unit_definition& definition = *member.get_definition();
        ++_unit_counts[fleet_definition_index_of(definition)];
        if (definition.is_loot_collector)
        {
            ++_loot_collector_count;
        }
        _total_unit_supply = fleet_supply_after(_total_unit_supply, get_unit_definition_supply_cost(definition), true);
        if (fleet_member_has_pip_type(member) && !member.get_health().is_dead())
        {
            add_unit_to_pip_group(member);
        }
    }

    void fleet_data::remove_unit(unit& member)
    {
        if (!try_remove_value(_units, &member))
        {
            return;
        }
        if (_leader == &member)
        {
            _leader = nullptr;
        }
        const unit_definition& definition = *member.get_definition();
        const auto count = _unit_counts.find(fleet_definition_index_of(definition));
        if (count != _unit_counts.end() && --count->second == 0)
        {
            _unit_counts.erase(count);
        }
        if (definition.is_loot_collector && _loot_collector_count > 0)
        {
            --_loot_collector_count;
        }
        _total_unit_supply = fleet_supply_after(_total_unit_supply, get_unit_definition_supply_cost(definition), false);
        remove_unit_from_pip_groups(member);
    }

    void fleet_data::add_unit_to_pip_group(unit& member)
    {
        const bool is_with_leader = fleet_gravity_well_of(&member) == fleet_gravity_well_of(_leader);
        _pip_groups[is_with_leader ? 0 : 1].add_unit(member);
    }

    void fleet_data::remove_unit_from_pip_groups(const unit& member)
    {
        _pip_groups[0].remove_unit(member);
        _pip_groups[1].remove_unit(member);
    }

    void fleet_data::setup_pip_groups(const simulation_players& players)
    {
        for (pip_group& group : _pip_groups)
        {
            group.setup(players);
        }
    }

    void fleet_data::rebuild_pip_groups(const player* viewer)
    {
        _pip_groups[0].clear_units();
        _pip_groups[1].clear_units();
        for (unit* member : _units)
        {
            if (fleet_member_has_pip_type(*member) && !member->get_health().is_dead())
            {
                add_unit_to_pip_group(*member);
            }
        }
        _pip_groups[0].rebuild(viewer);
        _pip_groups[1].rebuild(viewer);
        rebuild_deliverable_pip_group();
    }

    void fleet_data::rebuild_deliverable_pip_group()
    {
        pip_group& group = _pip_groups[2];
        group.clear();
        // A record not yet wired to its unit has no owner to count for.
        if (!this_unit)
        {
            return;
        }
        const player* const owner = this_unit->get_owner_player();
        const player_index owner_index = owner != nullptr ? owner->get_player_index() : player_index();
        for (const auto& [index, entry] : _deliverable_refs)
        {
            if (entry.definition != nullptr && !entry.refs.empty())
            {
                group.add_pips(owner_index, *entry.definition, entry.refs.size(), false);
            }
        }
    }

    void fleet_data::rebuild_member_counts()
    {
        const std::vector<unit*> members = std::move(_units);
        _units.clear();
        _unit_counts.clear();
        _loot_collector_count = 0;
        _total_unit_supply = 0;
        for (pip_group& group : _pip_groups)
        {
            group.clear_units();
        }
        unit* const leader = _leader;
        for (unit* member : members)
        {
            add_unit(*member);
        }
        _leader = leader;
    }

    void fleet_data::restore_deliverable_reference(unit& factory, u32 deliverable_id, const unit_definition& definition)
    {
        fleet_deliverable_refs& entry = _deliverable_refs[fleet_definition_index_of(definition)];
        entry.definition = &definition;
        entry.refs.push_back({&factory, deliverable_id});
        rebuild_deliverable_pip_group();
    }

    void fleet_data::restore_factory_references()
    {
        _factory_refs.clear();
        for (unit* factory : _loaded_factories)
        {
            if (factory != nullptr && factory->get_unit_factory() != nullptr && !factory->is_structure())
            {
                _factory_refs.push_back({factory, std::nullopt, true});
            }
        }
        _loaded_factories.clear();
    }

    void fleet_data::add_deliverable_reference(const unit& factory, u32 deliverable_id,
                                               const unit_definition& definition)
    {
        fleet_deliverable_refs& entry = _deliverable_refs[fleet_definition_index_of(definition)];
        entry.definition = &definition;
        entry.refs.push_back({const_cast<unit*>(&factory), deliverable_id});
        rebuild_deliverable_pip_group();
        record_stand_in_call(fmt::format("fleet_add_deliverable {} {} {} {}", this_unit->get_id().raw_value(),
                                         factory.get_id().raw_value(), deliverable_id, definition.get_id().get_text()));
    }

    void fleet_data::remove_deliverable_reference(const unit& factory, u32 deliverable_id,
                                                  const unit_definition& definition)
    {
        const auto entry = _deliverable_refs.find(fleet_definition_index_of(definition));
        if (entry != _deliverable_refs.end())
        {
            std::vector<fleet_deliverable_ref>& refs = entry->second.refs;
            const auto found = std::find_if(refs.begin(), refs.end(), [&](const fleet_deliverable_ref& each) {
                return each.factory == &factory && each.deliverable_id == deliverable_id;
            });
            if (found != refs.end())
            {
                refs.erase(found);
            }
            if (refs.empty())
            {
                _deliverable_refs.erase(entry);
            }
            rebuild_deliverable_pip_group();
        }
        record_stand_in_call(fmt::format("fleet_remove_deliverable {} {} {} {}", this_unit->get_id().raw_value(),
                                         factory.get_id().raw_value(), deliverable_id, definition.get_id().get_text()));
    }

    void fleet_data::add_factory_reference(const unit& factory)
    {
        const bool is_listed = std::any_of(_factory_refs.begin(), _factory_refs.end(),
                                           [&](const fleet_factory_ref& each) { return each.factory == &factory; });
        if (!is_listed && !factory.is_structure())
        {
            _factory_refs.push_back({const_cast<unit*>(&factory), std::nullopt, true});
        }
        record_stand_in_call(
            fmt::format("fleet_add_factory {} {}", this_unit->get_id().raw_value(), factory.get_id().raw_value()));
    }

    void fleet_data::remove_factory_reference(const unit& factory)
    {
        std::erase_if(_factory_refs, [&](const fleet_factory_ref& each) { return each.factory == &factory; });
        record_stand_in_call(
            fmt::format("fleet_remove_factory {} {}", this_unit->get_id().raw_value(), factory.get_id().raw_value()));
    }

    void fleet_data::forget_factory_reference(const unit& factory)
    {
        std::erase_if(_factory_refs, [&](const fleet_factory_ref& each) { return each.factory == &factory; });
    }

    void fleet_data::clear_deliverable_refs(simulation& simulation)
    {
        // A copy: each stop takes its reference out of the map.
        const std::map<u32, fleet_deliverable_refs> refs = _deliverable_refs;
        for (const auto& [index, entry] : refs)
        {
            for (const fleet_deliverable_ref& each : entry.refs)
            {
                unit_factory* const factory = each.factory->get_unit_factory();
                if (factory != nullptr && entry.definition != nullptr)
                {
                    // The factory's owner paid for the unit and gets back
                    // what it holds.
                    factory->stop_build_unit(simulation, each.factory->get_owner_player(), *entry.definition,
                                             this_unit.get());
                }
            }
        }
        // What a factory would not stop is built without the fleet.
        while (!_deliverable_refs.empty())
        {
            const auto entry = _deliverable_refs.begin();
            const fleet_deliverable_ref each = entry->second.refs.front();
            unit_factory_deliverable* const deliverable = each.factory->get_unit_factory() != nullptr
                                                              ? each.factory->get_unit_factory()->find_deliverable(
                                                                    unit_factory_deliverable_id(each.deliverable_id))
                                                              : nullptr;
            if (deliverable != nullptr && deliverable->_owner_fleet == this_unit.get())
            {
                deliverable->remove_from_owner_fleet(simulation, *each.factory);
            }
            else
            {
                entry->second.refs.erase(entry->second.refs.begin());
                if (entry->second.refs.empty())
                {
                    _deliverable_refs.erase(entry);
                }
            }
        }
        rebuild_deliverable_pip_group();
    }

    void serialize(serializer& s, fleet_data& data)
    {
        serialize_entity_ptr(s, "leader", data._leader);
        serialize(s, "is_waiting", data._is_waiting);
        serialize(s, "do_threat_avoidance_pathing", data._do_threat_avoidance_pathing);
        serialize_entity_ptr_vector(s, "units", data._units);
        if (!s.is_reading())
        {
            data._loaded_factories.clear();
            for (const fleet_factory_ref& each : data._factory_refs)
            {
                data._loaded_factories.push_back(each.factory);
            }
        }
        serialize_entity_ptr_vector(s, "factory_refs", data._loaded_factories);
        if (!s.is_reading())
        {
            data._loaded_factories.clear();
        }
    }

    u32 make_checksum(const fleet_data& data)
    {
        return checksum_entity_id(data._leader) + checksum_bool(data._is_waiting) +
               2u * checksum_bool(data._do_threat_avoidance_pathing) + checksum_entity_ids(data._units);
    }

    bool fleet_data::check_teardown() const
    {
        bool is_empty = VELK_TEARDOWN_CHECK(_leader == nullptr, "_leader == nullptr");
        is_empty = VELK_TEARDOWN_CHECK(_units.empty(), "_units.empty()") && is_empty;
        is_empty = VELK_TEARDOWN_CHECK(_total_unit_supply == 0, "_total_unit_supply == 0") && is_empty;
        is_empty = VELK_TEARDOWN_CHECK(_unit_counts.empty(), "_unit_counts.are_all_counts_zero()") && is_empty;
        is_empty = VELK_TEARDOWN_CHECK(_loot_collector_count == 0, "_loot_collector_count == 0") && is_empty;
        is_empty = VELK_TEARDOWN_CHECK(_deliverable_refs.empty(), "_deliverable_refs.are_all_refs_empty()") && is_empty;
        is_empty = VELK_TEARDOWN_CHECK(_factory_refs.empty(), "_factory_refs.empty()") && is_empty;
        for (const pip_group& group : _pip_groups)
        {
            is_empty = group.check_teardown() && is_empty;
        }
        return is_empty;
    }
} // namespace velk
