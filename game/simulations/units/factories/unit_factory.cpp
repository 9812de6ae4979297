#include "game/simulations/units/factories/unit_factory.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_collections.h"
#include "engine/serialization/serialize_finite.h"
#include "engine/strings/win32_marshal_string.h"
#include "engine/utility/assert.h"
#include "engine/utility/fletcher32.h"
#include "engine/utility/get_monotonic_nanoseconds.h"
#include "game/simulations/abilities/ability.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/options/simulation_options.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/economy/unit_purchases.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/statistics/player_statistic_type.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/simulation.h"
#include "game/simulations/simulation_event_listener.h"
#include "game/simulations/units/ai/unit_ai.h"
#include "game/simulations/units/build/unit_build_definition.h"
#include "game/simulations/units/factories/unit_factory_definition.h"
#include "game/simulations/units/fleets/fleet_data.h"
#include "game/simulations/units/limits/unit_limits.h"
#include "game/simulations/units/permissions/unit_permissions.h"
#include "game/simulations/units/physics/unit_tick_transforms.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/structures/structure_data.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_definition.h"
#include "game/uniforms/text_checksum.h"

#include <algorithm>
#include <cmath>

namespace velk
{
    namespace
    {
        bool is_unit_factory_planet(const unit& factory_unit)
        {
            return factory_unit.get_planet_data() != nullptr;
        }

        const std::vector<unit*>& get_unit_factory_structures(const unit& planet, bool in_future)
        {
            const planet_data& data = *planet.get_planet_data();
            return in_future ? data.usable_unit_factory_structures_in_future : data.usable_unit_factory_structures;
        }

        u64 get_unit_factory_build_kind_index(const unit_definition& definition)
        {
            VELK_ASSERT(definition.build != nullptr);
            return definition.build->build_kind.get_uniforms_index().value_or(0);
        }

        modifier_values get_unit_factory_planet_modifier(const unit& planet, planet_modifier_type type)
        {
            return planet.get_planet_data()->get_modifier_value_sources(type, false).get_total();
        }

        void add_unit_factory_modifier(modifier_values& sum, const modifier_values& added)
        {
            sum.additive += added.additive;
            sum.scalar += added.scalar;
        }

        std::vector<unit*> get_unit_factory_owner_fleets(const player& owner)
        {
            std::vector<unit*> fleets;
            for (unit* each : owner.units.get_all_units())
            {
                if (each->is_fleet())
                {
                    fleets.push_back(each);
                }
            }
            return fleets;
        }
    } // namespace

    f32 get_unit_factory_exit_seconds(f32 distance, f32 max_speed, f32 max_acceleration)
    {
        const f32 t1 = max_speed / max_acceleration;
        const f32 d1 = max_acceleration * t1 * t1 / 2.f;
        if (distance > d1)
        {
            return (distance - d1) / max_speed + t1;
        }
        return std::sqrt(2.f * distance / max_acceleration);
    }

    // ---- deliverables ----------------------------------------------------------------------------------------

    unit_factory_deliverable::unit_factory_deliverable(unit_factory_deliverable_id id,
                                                       const velk::unit_definition* definition, bool is_free,
                                                       std::optional<asset_values> price, unit* owner_fleet)
        : id(id), _unit_definition(definition), _is_free(is_free), _price(price), _owner_fleet(owner_fleet)
    {
        VELK_ASSERT(_unit_definition->build != nullptr);
        if (_is_free)
        {
            VELK_ASSERT(!_price.has_value());
            percentage_progress = 1.f;
        }
        if (_price.has_value())
        {
            VELK_ASSERT(!_is_free);
        }
    }

    bool unit_factory_deliverable::is_waiting_for_exotics() const
    {
        return !_is_free && _unit_definition != nullptr && _unit_definition->build != nullptr &&
               !_unit_definition->build->exotic_price.empty() && !has_consumed_exotics;
    }

    purchase_source unit_factory_deliverable::make_purchase_source(const unit& factory_unit) const
    {
        purchase_source source;
        source.type = purchase_source_type::unit_factory_deliverable;
        source.id = (static_cast<u64>(factory_unit.get_id().raw_value()) << 32) | id.raw_value();
        source.tier = 0x7FFFFFFF;
        return source;
    }

    void unit_factory_deliverable::remove_from_owner_fleet(simulation& simulation, unit& factory_unit)
    {
        if (_owner_fleet == nullptr)
        {
            return;
        }
        if (fleet_data* fleet = _owner_fleet->get_fleet_data())
        {
            fleet->remove_deliverable_reference(factory_unit, id.raw_value(), *_unit_definition);
        }
        simulation.get_event_listener().handle_unit_factory_queue_changed(*_owner_fleet);
        _owner_fleet = nullptr;
    }

    void unit_factory_deliverable::try_consume_exotics(const unit& factory_unit)
    {
        player* const owner = factory_unit.get_owner_player();
        if (_is_free || _unit_definition->build->exotic_price.empty() || has_consumed_exotics || owner == nullptr)
        {
            return;
        }
        const purchase_source source = make_purchase_source(factory_unit);
        if (!owner->options.is_enabled(player_option::infinite_exotics))
        {
            for (const exotic_type_count& each : _unit_definition->build->exotic_price)
            {
                if (count_available_exotics(*owner, each.exotic_type.uniforms_index, source) < each.count)
                {
                    return;
                }
            }
            take_exotics(*owner, _unit_definition->build->exotic_price, source);
        }
        has_consumed_exotics = true;
    }

    std::optional<exotic_type_index> unit_factory_deliverable::get_missing_exotic_type(const unit& factory_unit) const
    {
        const player* const owner = factory_unit.get_owner_player();
        if (_is_free || _unit_definition->build->exotic_price.empty() || has_consumed_exotics || owner == nullptr ||
            owner->options.is_enabled(player_option::infinite_exotics))
        {
            return std::nullopt;
        }
        const purchase_source source = make_purchase_source(factory_unit);
        std::optional<exotic_type_index> missing;
        for (const exotic_type_count& each : _unit_definition->build->exotic_price)
        {
            if (count_available_exotics(*owner, each.exotic_type.uniforms_index, source) < each.count)
            {
                missing = each.exotic_type.uniforms_index;
            }
        }
        return missing;
    }

    void serialize(serializer& s, unit_factory_deliverable& deliverable)
    {
        serialize_raw_id(s, "id", deliverable.id);
        serialize_definition_ptr(s, "unit_definition", deliverable._unit_definition);
        serialize(s, "is_free", deliverable._is_free);
        serialize_optional(s, "price", deliverable._price);
        serialize(s, "has_consumed_exotics", deliverable.has_consumed_exotics);
        serialize(s, "has_reserved_supply", deliverable.has_reserved_supply);
        serialize_finite(s, "percentage_progress", deliverable.percentage_progress);
        serialize_optional(s, "destination", deliverable.destination);
        serialize_entity_ptr(s, "owner_fleet", deliverable._owner_fleet);
    }

    u32 make_checksum_unit_factory_deliverable(const unit_factory_deliverable& deliverable)
    {
        u32 checksum = deliverable.id.raw_value();
        if (deliverable._unit_definition != nullptr)
        {
            checksum += make_text_checksum(deliverable._unit_definition->get_id().get_text());
        }
        checksum += deliverable._is_free ? 1u : 0u;
        if (deliverable._price.has_value())
        {
            checksum += fletcher32_of(deliverable._price->credits) + fletcher32_of(deliverable._price->metal) * 2u +
                        fletcher32_of(deliverable._price->crystal) * 3u;
        }
        checksum += (deliverable.has_consumed_exotics ? 1u : 0u) + (deliverable.has_reserved_supply ? 1u : 0u) +
                    fletcher32_of(deliverable.percentage_progress);
        if (deliverable.destination.has_value())
        {
            checksum += deliverable.destination->unit_id.raw_value();
            if (const std::optional<galaxy_offset>& offset = deliverable.destination->offset)
            {
                checksum += fletcher32_of(offset->offset) + static_cast<u32>(offset->space);
            }
        }
        else
        {
            checksum += 0xFFFFFFFFu;
        }
        return checksum + checksum_entity_id(deliverable._owner_fleet);
    }

    void serialize_deliverables(serializer& s, std::string_view key, list<unit_factory_deliverable>& deliverables)
    {
        serialize_list(s, key, deliverables);
    }

    void erase_deliverable_by_id(list<unit_factory_deliverable>& deliverables, unit_factory_deliverable_id id)
    {
        for (auto it = deliverables.begin(); it != deliverables.end(); ++it)
        {
            if (it->id == id)
            {
                deliverables.erase(it);
                return;
            }
        }
        VELK_ASSERT(false && "iter != std::end(dst)");
    }

    void erase_deliverable_at(list<unit_factory_deliverable>& deliverables, std::size_t position)
    {
        if (!VELK_CHECK(position < deliverables.size()))
        {
            return;
        }
        auto it = deliverables.begin();
        for (std::size_t i = 0; i < position; ++i)
        {
            ++it;
        }
        deliverables.erase(it);
    }

    // ---- queries -----------------------------------------------------------------------------------------------

    can_stop_build_unit_factory_unit_query::can_stop_build_unit_factory_unit_query(const simulation& simulation,
                                                                                   const unit* factory_unit,
                                                                                   const player* asking_player,
                                                                                   const unit_definition& definition,
                                                                                   const unit* owner_fleet)
        : factory_unit(factory_unit), asking_player(asking_player)
    {
        if (factory_unit == nullptr || factory_unit->get_unit_factory() == nullptr)
        {
            return;
        }
        const unit_factory_deliverable* chosen = nullptr;
        std::size_t position = 0;
        for (const unit_factory_deliverable& each : factory_unit->get_unit_factory()->get_deliverables())
        {
            if (each._unit_definition == &definition && (owner_fleet == nullptr || each._owner_fleet == owner_fleet))
            {
                if (chosen == nullptr || each.percentage_progress < chosen->percentage_progress)
                {
                    chosen = &each;
                    deliverable_position = position;
                }
            }
            ++position;
        }
        if (chosen == nullptr)
        {
            return;
        }
        progress = chosen->percentage_progress;
        if (asking_player != nullptr && chosen->_price.has_value())
        {
            refund = get_refund_asset_values(simulation, *chosen->_price, chosen->percentage_progress);
        }
    }

    simulation_query_status can_stop_build_unit_factory_unit_query::get_status() const
    {
        using type = simulation_query_status_type;
        VELK_ASSERT(factory_unit != nullptr);
        if (factory_unit == nullptr || factory_unit->get_owner_player() != asking_player)
        {
            return type::unit_is_not_owned_by_player;
        }
        if (!deliverable_position.has_value())
        {
            return type::unit_factory_is_not_building_unit;
        }
        return type::ok;
    }

    can_build_unit_factory_unit_query unit_factory::make_can_build_query(const simulation& simulation,
                                                                         const player* buyer,
                                                                         const unit_definition& definition,
                                                                         bool will_use_market) const
    {
        (void)simulation;
        VELK_ASSERT(buyer != nullptr);
        can_build_unit_factory_unit_query query;
        query.factory_unit = _this_unit.get();
        query.asking_player = buyer;
        query.is_factory_functional = is_functional;
        query.will_use_market = will_use_market;
        if (definition.build == nullptr)
        {
            return query;
        }
        query.supports_build_kind_without_flag = supports_build_kind(definition.build->build_kind, false);
        query.supports_build_kind = supports_build_kind(definition.build->build_kind, true);
        const unit_factory_modifier_value modifier = get_price_modifier();
        const modifier_values values{modifier.first, modifier.second};
        // A price below 0 would pay the player to build, and its refund would
        // take assets: every amount is floored at 0.
        const asset_values& base = definition.build->price;
        query.price = asset_values{std::max(0.f, values.apply(base.credits)), std::max(0.f, values.apply(base.metal)),
                                   std::max(0.f, values.apply(base.crystal))};
        if (buyer != nullptr)
        {
            const std::optional<u64> kind = definition.build->build_kind.get_uniforms_index();
            query.is_free = kind.has_value() && *kind < player_buildable_build_kind_count &&
                            buyer->buildable_units.build_kind_datas[*kind].free_unit_count > 0;
        }
        return query;
    }

    // ---- build, stop, move, release ----------------------------------------------------------------------------

    can_build_unit_factory_unit_query unit_factory::build_unit(simulation& simulation, player* buyer,
                                                               const unit_definition& definition, unit* owner_fleet,
                                                               bool will_use_market)
    {
        VELK_ASSERT(buyer != nullptr);
        VELK_ASSERT(!_this_unit->is_structure());
        VELK_ASSERT(owner_fleet == nullptr || owner_fleet->is_fleet());
        can_build_unit_factory_unit_query query = make_can_build_query(simulation, buyer, definition, will_use_market);
        if (!query.get_status().is_ok() || definition.build == nullptr || buyer == nullptr)
        {
            return query;
        }
        const std::vector<resource_ptr<unit_definition>>& listed = buyer->get_definition()->buildable_units;
        if (std::none_of(listed.begin(), listed.end(), [&definition](const resource_ptr<unit_definition>& each) {
                return each.get() == &definition;
            }))
        {
            simulation.get_event_listener().handle_unit_definition_used(definition, buyer, 0);
        }
        if (query.is_free)
        {
            u64& free_count =
                buyer->buildable_units.build_kind_datas[get_unit_factory_build_kind_index(definition)].free_unit_count;
            VELK_ASSERT(free_count > 0);
            --free_count;
        }
        buyer->units.add_unit_counts(definition, true);
        const unit_factory_deliverable_id id = next_deliverable_id;
        next_deliverable_id = unit_factory_deliverable_id(next_deliverable_id.raw_value() + 1);
        _deliverables.push_back(unit_factory_deliverable(
            id, &definition, query.is_free, query.is_free ? std::nullopt : std::optional<asset_values>(query.price),
            owner_fleet));
        unit_factory_deliverable& added = _deliverables.back();
        try_reserve_supply(added);
        if (owner_fleet != nullptr)
        {
            owner_fleet->get_fleet_data()->add_deliverable_reference(*_this_unit.get(), id.raw_value(), definition);
            simulation.get_event_listener().handle_unit_factory_queue_changed(*owner_fleet);
        }
        if (!query.is_free)
        {
            make_unit_purchase(simulation, *buyer, query.price, will_use_market,
                               added.make_purchase_source(*_this_unit.get()));
        }
        simulation.get_event_listener().handle_unit_factory_deliverable_added(*_this_unit.get(), added);
        raise_deliverables_changed(simulation);
        return query;
    }

    can_stop_build_unit_factory_unit_query unit_factory::stop_build_unit(simulation& simulation, player* stopper,
                                                                         const unit_definition& definition,
                                                                         unit* owner_fleet)
    {
        can_stop_build_unit_factory_unit_query query(simulation, _this_unit.get(), stopper, definition, owner_fleet);
        if (!query.get_status().is_ok())
        {
            return query;
        }
        auto it = _deliverables.begin();
        for (std::size_t i = 0; i < *query.deliverable_position; ++i)
        {
            ++it;
        }
        unit_factory_deliverable& stopped = *it;
        if (stopper != nullptr)
        {
            if (query.refund.has_value())
            {
                give_refund(simulation, *stopper, *query.refund);
            }
            if (stopped._is_free)
            {
                ++stopper->buildable_units.build_kind_datas[get_unit_factory_build_kind_index(definition)]
                      .free_unit_count;
            }
            if (stopped.has_consumed_exotics)
            {
                for (const exotic_type_count& each : definition.build->exotic_price)
                {
                    add_owned_exotics(*stopper, each.exotic_type.uniforms_index, each.count);
                }
            }
            release_deliverable_holdings(simulation, *stopper, stopped);
        }
        stopped.remove_from_owner_fleet(simulation, *_this_unit.get());
        _deliverables.erase(it);
        raise_deliverables_changed(simulation);
        return query;
    }

    void unit_factory::release_deliverable_holdings(simulation& simulation, player& owner,
                                                    unit_factory_deliverable& deliverable)
    {
        if (deliverable.is_waiting_for_exotics())
        {
            release_exotic_reservations(simulation, owner, deliverable.make_purchase_source(*_this_unit.get()));
        }
        if (deliverable.has_reserved_supply)
        {
            const i32 supply = deliverable._unit_definition->build->supply_cost;
            if (supply > 0)
            {
                owner.units.reserved_supply -= supply;
                VELK_ASSERT(owner.units.reserved_supply >= 0);
            }
            deliverable.has_reserved_supply = false;
        }
        owner.units.remove_unit_counts(*deliverable._unit_definition, true);
    }

    void unit_factory::move_build_unit(simulation& simulation, unit_factory_deliverable_id first_id, u64 count,
                                       unit_factory_deliverable_id before_id)
    {
        auto it = _deliverables.begin();
        while (it != _deliverables.end() && it->id != first_id)
        {
            ++it;
        }
        if (it == _deliverables.end())
        {
            return;
        }
        const unit_definition* const definition = it->_unit_definition;
        std::vector<unit_factory_deliverable> taken;
        while (it != _deliverables.end() && taken.size() < count)
        {
            if (it->_unit_definition == definition)
            {
                taken.push_back(*it);
                it = _deliverables.erase(it);
            }
            else
            {
                ++it;
            }
        }
        auto before = _deliverables.begin();
        while (before != _deliverables.end() && before->id != before_id)
        {
            ++before;
        }
        for (unit_factory_deliverable& each : taken)
        {
            _deliverables.insert(before, std::move(each));
        }
        raise_deliverables_changed(simulation);
    }

    void unit_factory::release_deliverables(simulation& simulation, player* owner)
    {
        if (_deliverables.empty())
        {
            return;
        }
        VELK_ASSERT(owner != nullptr);
        for (unit_factory_deliverable& each : _deliverables)
        {
            each.remove_from_owner_fleet(simulation, *_this_unit.get());
            if (owner != nullptr)
            {
                release_deliverable_holdings(simulation, *owner, each);
            }
        }
        _deliverables.clear();
        raise_deliverables_changed(simulation);
    }

    void unit_factory::stop_build_units_when_dead(simulation& simulation)
    {
        player* const owner = _this_unit->get_owner_player();
        while (!_deliverables.empty())
        {
            const can_stop_build_unit_factory_unit_query query =
                stop_build_unit(simulation, owner, *_deliverables.front()._unit_definition, nullptr);
            if (!query.get_status().is_ok())
            {
                VELK_LOG("{} failed to stop build unit when dead ({})?", _this_unit->to_string(),
                         to_string(query.get_status().get_type()));
                release_deliverables(simulation, owner);
                return;
            }
        }
    }

    void unit_factory::clear_deliverable_owner_fleet(unit_factory_deliverable_id id, const unit* owner_fleet)
    {
        unit_factory_deliverable* const found = find_deliverable(id);
        VELK_ASSERT(found != nullptr);
        if (found == nullptr)
        {
            return;
        }
        VELK_ASSERT(found->_owner_fleet == owner_fleet);
        found->_owner_fleet = nullptr;
    }

    void unit_factory::raise_deliverables_changed(simulation& simulation)
    {
        simulation.get_event_listener().handle_unit_factory_deliverables_changed(*_this_unit.get());
    }

    // ---- lookups -----------------------------------------------------------------------------------------------

    unit_factory_deliverable* unit_factory::find_deliverable(unit_factory_deliverable_id id)
    {
        if (!id.has_value() || _this_unit->is_structure())
        {
            return nullptr;
        }
        for (unit_factory_deliverable& each : _deliverables)
        {
            if (each.id == id)
            {
                return &each;
            }
        }
        return nullptr;
    }

    const unit_factory_deliverable* unit_factory::find_deliverable(unit_factory_deliverable_id id) const
    {
        return const_cast<unit_factory*>(this)->find_deliverable(id);
    }

    std::optional<std::size_t> unit_factory::find_deliverable_index(unit_factory_deliverable_id id) const
    {
        if (!id.has_value() || _this_unit->is_structure())
        {
            return std::nullopt;
        }
        std::size_t index = 0;
        for (const unit_factory_deliverable& each : _deliverables)
        {
            if (each.id == id)
            {
                return index;
            }
            ++index;
        }
        return std::nullopt;
    }

    unit* unit_factory::get_owner_planet_of_structure() const
    {
        const structure_data* const structure = _this_unit->get_structure_data();
        return structure != nullptr ? structure->get_owner_planet() : nullptr;
    }

    unit_factory_deliverable* unit_factory::find_assigned_deliverable() const
    {
        if (!_assigned_deliverable_id.has_value())
        {
            return nullptr;
        }
        if (_this_unit->is_structure())
        {
            unit* const planet = get_owner_planet_of_structure();
            if (planet == nullptr || planet->get_unit_factory() == nullptr)
            {
                return nullptr;
            }
            return planet->get_unit_factory()->find_deliverable(*_assigned_deliverable_id);
        }
        return const_cast<unit_factory*>(this)->find_deliverable(*_assigned_deliverable_id);
    }

    unit* unit_factory::find_deliverable_builder(unit_factory_deliverable_id id) const
    {
        if (is_unit_factory_planet(*_this_unit.get()))
        {
            for (unit* structure : _this_unit->get_planet_data()->usable_unit_factory_structures)
            {
                if (const unit_factory_deliverable* assigned =
                        structure->get_unit_factory()->find_assigned_deliverable();
                    assigned != nullptr && assigned->id == id)
                {
                    return structure;
                }
            }
        }
        return find_deliverable(id) != nullptr ? _this_unit.get() : nullptr;
    }

    // ---- build kinds and times ---------------------------------------------------------------------------------

    bool unit_factory::supports_build_kind(u64 uniforms_index, bool in_future) const
    {
        if (is_unit_factory_planet(*_this_unit.get()))
        {
            const std::vector<unit*>& structures = get_unit_factory_structures(*_this_unit.get(), in_future);
            return std::any_of(structures.begin(), structures.end(), [&](const unit* each) {
                return each->get_unit_factory() != nullptr &&
                       each->get_unit_factory()->supports_build_kind(uniforms_index, in_future);
            });
        }
        const unit_factory_definition* const factory_def = _this_unit->get_definition()->unit_factory.get();
        VELK_ASSERT(factory_def != nullptr);
        return factory_def != nullptr && factory_def->supports_build_kind(uniforms_index);
    }

    bool unit_factory::supports_build_kind(const unit_build_kind& kind, bool in_future) const
    {
        VELK_ASSERT(kind.has_uniforms_index());
        return kind.has_uniforms_index() && supports_build_kind(*kind.get_uniforms_index(), in_future);
    }

    u64 unit_factory::get_supporting_factory_count(const unit_build_kind& kind, bool in_future) const
    {
        if (is_unit_factory_planet(*_this_unit.get()))
        {
            const std::vector<unit*>& structures = get_unit_factory_structures(*_this_unit.get(), in_future);
            return static_cast<u64>(std::count_if(structures.begin(), structures.end(), [&](const unit* each) {
                return each->get_unit_factory() != nullptr &&
                       each->get_unit_factory()->supports_build_kind(kind, in_future);
            }));
        }
        const unit_factory_definition* const factory_def = _this_unit->get_definition()->unit_factory.get();
        VELK_ASSERT(factory_def != nullptr);
        return factory_def != nullptr && factory_def->has_build_kind(kind) ? 1 : 0;
    }

    unit_factory_modifier_value unit_factory::get_price_modifier() const
    {
        unit* planet = nullptr;
        if (_this_unit->is_structure())
        {
            planet = get_owner_planet_of_structure();
        }
        else if (is_unit_factory_planet(*_this_unit.get()))
        {
            planet = _this_unit.get();
        }
        if (planet == nullptr || planet->get_planet_data() == nullptr)
        {
            return {0.f, 0.f};
        }
        const modifier_values total =
            get_unit_factory_planet_modifier(*planet, planet_modifier_type::factory_unit_build_price);
        return {total.additive, total.scalar};
    }

    unit_factory_modifier_value unit_factory::get_build_time_modifier(unit_factory_modifier_type type,
                                                                      const unit_build_kind& kind) const
    {
        const auto index = static_cast<std::size_t>(type);
        modifier_values sum{buff_modifier_values[index].first, buff_modifier_values[index].second};
        add_unit_factory_modifier(sum, {item_modifier_values[index].first, item_modifier_values[index].second});
        if (type == unit_factory_modifier_type::build_time && _this_unit->is_structure())
        {
            if (unit* const planet = get_owner_planet_of_structure();
                planet != nullptr && planet->get_planet_data() != nullptr &&
                planet->get_owner_player() == _this_unit->get_owner_player())
            {
                add_unit_factory_modifier(
                    sum, get_unit_factory_planet_modifier(*planet, planet_modifier_type::factory_unit_build_time));
            }
        }
        if (const player* const owner = _this_unit->get_owner_player())
        {
            const player_unit_factory_modifier_values& owner_values = owner->modifiers.unit_factory_modifier_values;
            add_unit_factory_modifier(sum, owner_values.get(type));
            if (const std::optional<u64> kind_index = kind.get_uniforms_index())
            {
                add_unit_factory_modifier(sum, owner_values.get(type, *kind_index));
            }
        }
        return {sum.additive, sum.scalar};
    }

    f32 unit_factory::get_build_time(const simulation& simulation, const unit_definition& definition) const
    {
        VELK_ASSERT(definition.build != nullptr);
        if (definition.build == nullptr)
        {
            return 0.f;
        }
        const unit_factory_modifier_value modifier =
            get_build_time_modifier(unit_factory_modifier_type::build_time, definition.build->build_kind);
        f32 time = modifier_values{modifier.first, modifier.second}.apply(definition.build->build_time);
        if (const unit_factory_definition* factory_def = _this_unit->get_definition()->unit_factory.get();
            factory_def != nullptr && factory_def->build_rate_scalar > 0.f)
        {
            time /= factory_def->build_rate_scalar;
        }
        const f32 rate = simulation.get_options().get(simulation_float_option::unit_build_rate_scalar);
        if (rate > 0.f)
        {
            time /= rate;
        }
        return time;
    }

    f32 unit_factory::get_queued_build_time(const simulation& simulation, const unit_build_kind& kind) const
    {
        VELK_ASSERT(!_this_unit->is_structure());
        const u64 divisor = get_supporting_factory_count(kind, false);
        if (divisor == 0)
        {
            return 0.f;
        }
        f32 total = 0.f;
        for (const unit_factory_deliverable& each : _deliverables)
        {
            if (each._unit_definition->build->build_kind == kind)
            {
                total += get_build_time(simulation, *each._unit_definition);
            }
        }
        return total / static_cast<f32>(divisor);
    }

    // ---- production --------------------------------------------------------------------------------------------

    bool unit_factory::compute_is_functional() const
    {
        if (is_unit_factory_planet(*_this_unit.get()))
        {
            return !_this_unit->get_planet_data()->usable_unit_factory_structures_in_future.empty();
        }
        const unit_factory_definition* const factory_def = _this_unit->get_definition()->unit_factory.get();
        VELK_ASSERT(factory_def != nullptr);
        if (factory_def == nullptr)
        {
            return false;
        }
        if (factory_def->required_mutation.has_value())
        {
            return _this_unit->get_mutations().holds(factory_def->required_mutation->get_text());
        }
        if (factory_def->required_ability.has_value())
        {
            // Ability levels come with the abilities: an ability of the
            // definition counts as having a level.
            const ability_definition* const required = factory_def->required_ability->get();
            const std::vector<ability*>& abilities = _this_unit->get_abilities().get_abilities();
            return std::any_of(abilities.begin(), abilities.end(),
                               [required](const ability* each) { return each->get_definition() == required; });
        }
        return true;
    }

    void unit_factory::update_is_functional(simulation& simulation)
    {
        const bool value = compute_is_functional();
        if (value == is_functional)
        {
            return;
        }
        is_functional = value;
        player* const owner = _this_unit->get_owner_player();
        if (!value)
        {
            release_deliverables(simulation, owner);
        }
        if (owner != nullptr)
        {
            for (unit* fleet : get_unit_factory_owner_fleets(*owner))
            {
                if (value)
                {
                    fleet->get_fleet_data()->add_factory_reference(*_this_unit.get());
                }
                else
                {
                    fleet->get_fleet_data()->remove_factory_reference(*_this_unit.get());
                }
            }
        }
        simulation.get_event_listener().handle_unit_selection_state_changed(*_this_unit.get());
    }

    void unit_factory::try_reserve_supply(unit_factory_deliverable& deliverable)
    {
        player* const owner = _this_unit->get_owner_player();
        VELK_ASSERT(owner != nullptr);
        if (owner == nullptr)
        {
            return;
        }
        const i32 supply = deliverable._unit_definition->build->supply_cost;
        if (supply <= 0)
        {
            deliverable.has_reserved_supply = true;
            return;
        }
        player_units& units = owner->units;
        const i64 room =
            static_cast<i64>(units.get_max_supply(false)) - units.get_used_supply() - units.reserved_supply;
        if (supply <= room || owner->options.is_enabled(player_option::ignore_max_supply) || owner->is_npc())
        {
            units.reserved_supply += supply;
            deliverable.has_reserved_supply = true;
        }
    }

    bool unit_factory::can_update_production() const
    {
        return _this_unit->get_operational_status(false) == 1 && is_functional &&
               _this_unit->get_owner_player() != nullptr && _this_unit->get_current_gravity_well() != nullptr &&
               _this_unit->get_permissions().get_has_permission(unit_permission_type_can_update_unit_production);
    }

    bool unit_factory::are_build_prerequisites_met(const unit_factory_deliverable& deliverable) const
    {
        const player* const owner = _this_unit->get_owner_player();
        if (owner == nullptr)
        {
            return false;
        }
        // An NPC's "ignore_build_prerequisites" comes with the NPC definitions.
        return owner->research.get_research_prerequisites_status(deliverable._unit_definition->build->prerequisites)
            .is_ok();
    }

    bool unit_factory::can_build_deliverable_now(const unit_factory_deliverable& deliverable) const
    {
        const player* const owner = _this_unit->get_owner_player();
        if (unit* const well = _this_unit->get_current_gravity_well(); owner != nullptr && well != nullptr)
        {
            if (unit_limits::is_scoped_limit_reached(*owner, *deliverable._unit_definition, *well,
                                                     get_gravity_well_kind(*well)))
            {
                return false;
            }
        }
        if (!are_build_prerequisites_met(deliverable))
        {
            return false;
        }
        if (deliverable._is_free)
        {
            return deliverable.has_reserved_supply;
        }
        if (!deliverable._unit_definition->build->exotic_price.empty() && !deliverable.has_consumed_exotics)
        {
            return false;
        }
        return deliverable.has_reserved_supply;
    }

    void unit_factory::update(simulation& simulation, f32 elapsed_seconds)
    {
        VELK_ASSERT(!_this_unit->is_structure());
        if (_this_unit->is_structure())
        {
            return;
        }
        update_is_functional(simulation);
        for (unit_factory_deliverable& each : _deliverables)
        {
            each.try_consume_exotics(*_this_unit.get());
            if (!each.has_reserved_supply)
            {
                try_reserve_supply(each);
            }
        }
        collect_building_deliverables(simulation);
        const player* const owner = _this_unit->get_owner_player();
        // Copied: finishing a deliverable erases it, never another pair's.
        const std::vector<std::pair<unit*, unit_factory_deliverable*>> pairs = _building_pairs;
        for (const auto& [building_unit, deliverable] : pairs)
        {
            f32 step = 1.f;
            if (owner == nullptr || !owner->options.is_enabled(player_option::instant_build))
            {
                const f32 time =
                    building_unit->get_unit_factory()->get_build_time(simulation, *deliverable->_unit_definition);
                step = time > 0.f ? elapsed_seconds / time : 1.f;
            }
            advance_deliverable(simulation, *deliverable, step);
        }
        _building_pairs.clear();
    }

    void unit_factory::collect_building_deliverables(simulation&)
    {
        VELK_ASSERT(_building_pairs.empty());
        if (is_unit_factory_planet(*_this_unit.get()))
        {
            if (!_this_unit->get_planet_data()->is_structure_plate_spin_changing())
            {
                assign_planet_deliverables();
            }
            return;
        }
        _assigned_deliverable_id.reset();
        if (!can_update_production())
        {
            return;
        }
        for (unit_factory_deliverable& each : _deliverables)
        {
            if (can_build_deliverable_now(each))
            {
                _assigned_deliverable_id = each.id;
                _building_pairs.emplace_back(_this_unit.get(), &each);
                return;
            }
        }
    }

    void unit_factory::assign_planet_deliverables()
    {
        u64 free_count = 0;
        for (unit* structure : _this_unit->get_planet_data()->usable_unit_factory_structures)
        {
            unit_factory* const factory = structure->get_unit_factory();
            if (factory == nullptr)
            {
                continue;
            }
            factory->_assigned_deliverable_id.reset();
            if (!factory->can_update_production())
            {
                continue;
            }
            const unit_factory_definition* const factory_def = structure->get_definition()->unit_factory.get();
            VELK_ASSERT(factory_def != nullptr);
            if (factory_def == nullptr)
            {
                continue;
            }
            for (const unit_build_kind& kind : factory_def->build_kinds)
            {
                _free_factories_by_build_kind[kind.get_uniforms_index().value_or(0)].push_back(structure);
                ++free_count;
            }
        }
        for (unit_factory_deliverable& each : _deliverables)
        {
            if (free_count == 0)
            {
                break;
            }
            if (!can_build_deliverable_now(each))
            {
                continue;
            }
            const auto found =
                _free_factories_by_build_kind.find(get_unit_factory_build_kind_index(*each._unit_definition));
            if (found == _free_factories_by_build_kind.end() || found->second.empty())
            {
                continue;
            }
            unit* const structure = found->second.back();
            for (const unit_build_kind& kind : structure->get_definition()->unit_factory->build_kinds)
            {
                std::vector<unit*>& free = _free_factories_by_build_kind[kind.get_uniforms_index().value_or(0)];
                const auto listed = std::find(free.begin(), free.end(), structure);
                VELK_ASSERT(listed != free.end());
                if (listed != free.end())
                {
                    free.erase(listed);
                    --free_count;
                }
            }
            _building_pairs.emplace_back(structure, &each);
            unit_factory* const factory = structure->get_unit_factory();
            VELK_ASSERT(!factory->_assigned_deliverable_id.has_value());
            factory->_assigned_deliverable_id = each.id;
        }
        _free_factories_by_build_kind.clear();
    }

    void unit_factory::advance_deliverable(simulation& simulation, unit_factory_deliverable& deliverable, f32 delta)
    {
        player* const owner = _this_unit->get_owner_player();
        VELK_ASSERT(owner != nullptr);
        VELK_ASSERT(delta >= 0.f);
        if (owner == nullptr)
        {
            return;
        }
        deliverable.percentage_progress += delta;
        deliverable.last_progress_time = static_cast<f32>(static_cast<f64>(get_monotonic_nanoseconds()) * 1e-9);
        deliverable.last_progress_delta = delta;
        if (deliverable.percentage_progress < 1.f)
        {
            return;
        }
        unit* const spawn_factory = get_spawn_factory(deliverable);
        VELK_ASSERT(spawn_factory != nullptr);
        if (spawn_factory == nullptr)
        {
            // Nothing was staged: the deliverable stays queued at full
            // progress and is tried again on the next update, so the paid
            // unit is not lost.
            return;
        }
        if (!stage_built_unit(simulation, *spawn_factory, deliverable))
        {
            // The units registry refused the unit: the deliverable stays
            // queued at full progress and is tried again on the next update,
            // so the paid unit is not lost and no count moves.
            return;
        }
        VELK_ASSERT(!deliverable.is_waiting_for_exotics());
        deliverable.remove_from_owner_fleet(simulation, *_this_unit.get());
        const i32 supply = deliverable._unit_definition->build->supply_cost;
        if (deliverable.has_reserved_supply && supply > 0)
        {
            owner->units.reserved_supply -= supply;
            VELK_ASSERT(owner->units.reserved_supply >= 0);
            owner->units.built_supply += supply;
        }
        deliverable.has_reserved_supply = false;
        const unit_definition& built = *deliverable._unit_definition;
        erase_deliverable_by_id(_deliverables, deliverable.id);
        simulation.get_event_listener().handle_unit_factory_unit_built(*_this_unit.get(), built);
        raise_deliverables_changed(simulation);
    }

    // ---- delivery ----------------------------------------------------------------------------------------------

    unit* unit_factory::get_spawn_factory(const unit_factory_deliverable& deliverable) const
    {
        if (!is_unit_factory_planet(*_this_unit.get()))
        {
            return _this_unit.get();
        }
        std::vector<unit*> potential_factories;
        for (unit* structure : _this_unit->get_planet_data()->usable_unit_factory_structures)
        {
            if (structure->get_unit_factory() != nullptr && structure->get_unit_factory()->supports_build_kind(
                                                                deliverable._unit_definition->build->build_kind, false))
            {
                potential_factories.push_back(structure);
            }
        }
        VELK_ASSERT(!potential_factories.empty());
        if (potential_factories.empty())
        {
            return _this_unit.get();
        }
        return potential_factories[deliverable.id.raw_value() % potential_factories.size()];
    }

    bool unit_factory::stage_built_unit(simulation& simulation, unit& spawn_factory,
                                        const unit_factory_deliverable& deliverable)
    {
        VELK_ASSERT(!simulation.is_random_stream_locked());
        const u64 r = simulation.get_random_stream().next_integer(0, 100);
        player* const owner = _this_unit->get_owner_player();
        const unit_definition& definition = *deliverable._unit_definition;
        transform build_point;
        const unit_factory_definition* const spawn_def = spawn_factory.get_definition()->unit_factory.get();
        if (spawn_def != nullptr)
        {
            build_point = spawn_def->get_build_point(definition);
        }
        const unit_tick_transforms& transforms = spawn_factory.get_tick_transforms();
        galaxy_transform previous = galaxy_transform::transform(transforms.previous_basis, build_point.position);
        previous.basis = float3x3::multiply(build_point.rotation, transforms.previous_basis.basis);
        galaxy_transform current = galaxy_transform::transform(transforms.basis, build_point.position);
        current.basis = float3x3::multiply(build_point.rotation, transforms.basis.basis);
        create_unit_params params(create_unit_source::unit_factory, &definition, current);
        params.previous_transform = previous;
        params.owner_player = owner;
        const std::u16string name = owner->get_random_unit_name(simulation, definition);
        if (!name.empty())
        {
            params.name = wide_to_utf8_string(name);
        }
        params.random_skin_offset = static_cast<u8>(r);
        params.built_by_unit_factory = &spawn_factory;
        params.unit_factory_fleet = deliverable._owner_fleet;
        if (deliverable.destination.has_value() && deliverable.destination->unit_id.has_value())
        {
            if (unit* const target = simulation.get_units().find_unit(deliverable.destination->unit_id))
            {
                params.unit_factory_destination.target = target;
                params.unit_factory_destination.offset = deliverable.destination->offset;
            }
        }
        const bool enters_from_hyperspace =
            spawn_def != nullptr && spawn_def->will_spawn_units_in_hyperspace && definition.hyperspace != nullptr;
        params.current_gravity_well = enters_from_hyperspace ? nullptr : _this_unit->get_current_gravity_well();
        // A unit built for a fleet starts with its leader's way of picking
        // its own orders.
        if (const unit* const fleet = deliverable._owner_fleet; fleet != nullptr && fleet->get_fleet_data() != nullptr)
        {
            if (const unit* const leader = fleet->get_fleet_data()->get_leader())
            {
                params.auto_order_mode = leader->get_ai().get_auto_order_mode_state().mode;
                params.engagement_range = leader->get_ai().get_engagement_range();
            }
        }
        if (simulation.get_units().stage_create_unit(params) == nullptr)
        {
            return false;
        }
        // Counted once the unit is on its way, so that a refused unit tried
        // again is not counted twice.
        const auto ship_class = static_cast<u32>(definition.target_filter_unit_type);
        if (ship_class < static_cast<u32>(target_filter_unit_type::count))
        {
            if (const std::optional<player_statistic_type> statistic = get_ships_built_statistic_type(ship_class))
            {
                owner->statistics.add(*statistic, 1.f);
            }
        }
        return true;
    }

    bool unit_factory::check_teardown() const
    {
        const bool has_no_deliverable = VELK_CHECK(_deliverables.empty());
        return VELK_CHECK(_rally_point == nullptr) && has_no_deliverable;
    }
} // namespace velk
