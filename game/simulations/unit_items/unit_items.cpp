#include "game/simulations/unit_items/unit_items.h"

#include "engine/collections/collection_functions.h"
#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_object.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/entities/serialize_entity_ptr.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/planets/planet_item_modifiers.h"
#include "game/simulations/players/player.h"
#include "game/simulations/serialization/simulation_serializer_params.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_items_definition.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_component_teardown.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace velk
{
    namespace
    {
        constexpr u64 unit_items_planet_bonus_slot_count = 3;

        bool is_unit_item_type_in_range(unit_item_type type)
        {
            return static_cast<u32>(type) < static_cast<u32>(unit_item_type::count);
        }

        // Whether one step of ship component slots applies to the unit now
        // (or, with is_future, once its owner's research is done).
        bool does_unit_items_level_apply(const unit& carrier, const unit_items_level_definition& level, bool is_future)
        {
            if (level.min_unit_level.has_value())
            {
                const unit_levels* const levels = carrier.get_levels();
                return levels != nullptr && levels->level >= level.min_unit_level.value();
            }
            const player* const owner = carrier.get_owner_player();
            return owner != nullptr &&
                   owner->research.get_research_prerequisites_status(level.prerequisites, is_future).is_ok();
        }

        // Passes a change of the item on to what items affect on the unit so
        // far: a planet's item modifiers and its owner's trade capacity.
        void unit_items_on_items_changed(simulation& simulation, unit_items& items, const unit_item& item)
        {
            unit* const carrier = items.this_unit.get();
            if (carrier == nullptr || !carrier->is_planet())
            {
                return;
            }
            const unit_item_definition& definition = *item.get_definition();
            if (!definition.planet_modifiers.empty())
            {
                update_item_modifier_values(*carrier->get_planet_data(), items);
            }
            if (definition.trade_capacity.has_value() && carrier->get_owner_player() != nullptr)
            {
                carrier->get_owner_player()->trade.update_capacity(simulation);
            }
        }
    } // namespace

    const unit_items::slot_row& unit_items::get_slots(unit_item_type type) const
    {
        return _slots[is_unit_item_type_in_range(type) ? static_cast<u32>(type) : 0];
    }

    unit_items::slot_row& unit_items::get_row(unit_item_type type)
    {
        return _slots[is_unit_item_type_in_range(type) ? static_cast<u32>(type) : 0];
    }

    u64 unit_items::get_slot_count(unit_item_type type, bool is_future) const
    {
        const unit& carrier = *this_unit.get();
        switch (type)
        {
        case unit_item_type::ship_component: {
            const unit_items_definition* const definition = carrier.get_definition()->items.get();
            if (definition == nullptr)
            {
                return 0;
            }
            for (auto level = definition->levels.rbegin(); level != definition->levels.rend(); ++level)
            {
                if (does_unit_items_level_apply(carrier, *level, is_future))
                {
                    return level->max_ship_component_count;
                }
            }
            return 0;
        }
        case unit_item_type::planet_component:
            return carrier.get_planet_data() != nullptr
                       ? carrier.get_planet_data()->get_max_planet_component_slots(is_future)
                       : 0;
        case unit_item_type::planet_bonus:
            return unit_items_planet_bonus_slot_count;
        case unit_item_type::count:
            break;
        }
        VELK_ASSERT(false);
        return 0;
    }

    std::optional<u32> unit_items::find_slot_index(const unit_item& item) const
    {
        const slot_row& row = get_slots(item.get_definition()->item_type);
        for (u32 i = 0; i < slots_per_type; ++i)
        {
            if (row[i].item == &item)
            {
                return i;
            }
        }
        return std::nullopt;
    }

    bool unit_items::add_item_to_slot(unit_item& item, u32 slot_index)
    {
        const unit_item_type type = item.get_definition()->item_type;
        if (!VELK_CHECK(is_unit_item_type_in_range(type)) || !VELK_CHECK(slot_index < slots_per_type) ||
            !VELK_CHECK(get_row(type)[slot_index].item == nullptr))
        {
            return false;
        }
        get_row(type)[slot_index].item = &item;
        item.set_is_item_slot_built(slot_index < get_slot_count(type, false));
        item.set_carrier(this_unit.get());
        _all_items.push_back(&item);
        if (item.is_known())
        {
            _known_items.push_back(&item);
        }
        return true;
    }

    bool unit_items::remove_item_from_slot(unit_item& item)
    {
        const std::optional<u32> slot_index = find_slot_index(item);
        if (!VELK_CHECK(slot_index.has_value()))
        {
            return false;
        }
        get_row(item.get_definition()->item_type)[*slot_index].item = nullptr;
        static_cast<void>(VELK_CHECK(try_remove_value(_all_items, &item)));
        if (item.is_known())
        {
            static_cast<void>(VELK_CHECK(try_remove_value(_known_items, &item)));
        }
        return true;
    }

    bool unit_items::move_item(unit_item& item, u32 target_index)
    {
        const unit_item_type type = item.get_definition()->item_type;
        if (type != unit_item_type::ship_component && type != unit_item_type::planet_component)
        {
            return false;
        }
        const std::optional<u32> source_index = find_slot_index(item);
        if (!source_index.has_value() || target_index >= slots_per_type || target_index >= get_slot_count(type, true))
        {
            return false;
        }
        slot_row& row = get_row(type);
        std::swap(row[*source_index].item, row[target_index].item);
        const u64 current_count = get_slot_count(type, false);
        for (const u32 index : {*source_index, target_index})
        {
            if (row[index].item != nullptr)
            {
                row[index].item->set_is_item_slot_built(index < current_count);
            }
        }
        return true;
    }

    bool unit_items::check_teardown() const
    {
        bool is_empty = VELK_TEARDOWN_CHECK(_all_items.empty(), "_all_items.empty()");
        is_empty = VELK_TEARDOWN_CHECK(_known_items.empty(), "_known_items.empty()") && is_empty;
        for (const slot_row& row : _slots)
        {
            for (const unit_item_slot& slot : row)
            {
                is_empty = VELK_TEARDOWN_CHECK(slot.item == nullptr, "slot.item == nullptr") && is_empty;
            }
        }
        return is_empty;
    }

    void unit_items::update(simulation& simulation, f32 elapsed_seconds, unit_item_type type)
    {
        if (!is_unit_item_type_in_range(type))
        {
            return;
        }
        slot_row& row = get_row(type);
        const u64 current_count = get_slot_count(type, false);
        bool has_unfinished = false;
        for (u32 index = 0; index < slots_per_type; ++index)
        {
            unit_item* const item = row[index].item;
            if (item == nullptr)
            {
                continue;
            }
            // A slot count that drops later leaves the item built.
            if (!item->is_item_slot_built() && index < current_count)
            {
                item->set_is_item_slot_built(true);
            }
            has_unfinished = has_unfinished || !item->is_finished_building();
        }
        if (!has_unfinished)
        {
            return;
        }
        // One item of the row builds at a time: the first that can.
        for (u32 index = 0; index < slots_per_type; ++index)
        {
            unit_item* const item = row[index].item;
            if (item != nullptr && !item->is_finished_building() && item->update_building(simulation, elapsed_seconds))
            {
                if (item->is_finished_building())
                {
                    unit_items_on_items_changed(simulation, *this, *item);
                }
                return;
            }
        }
    }

    std::optional<u32> unit_items::find_free_slot(unit_item_type type, bool is_future) const
    {
        if (!is_unit_item_type_in_range(type))
        {
            return std::nullopt;
        }
        const slot_row& row = get_slots(type);
        const u64 count = std::min<u64>(get_slot_count(type, is_future), slots_per_type);
        for (u32 index = 0; index < count; ++index)
        {
            if (row[index].item == nullptr)
            {
                return index;
            }
        }
        return std::nullopt;
    }

    unit_item* unit_items::create_item(simulation& simulation, const unit_item_definition& definition,
                                       const std::optional<asset_values>& purchase_price, u32 slot_index,
                                       f32 build_progress)
    {
        const unit_item_type type = definition.item_type;
        if (!VELK_CHECK(is_unit_item_type_in_range(type)) || !VELK_CHECK(slot_index < slots_per_type) ||
            !VELK_CHECK(get_row(type)[slot_index].item == nullptr) || !VELK_CHECK(this_unit.get() != nullptr))
        {
            return nullptr;
        }
        entity_registry<unit_item>& registry = simulation.get_unit_items();
        unit_item* const item = registry.try_create_entity(&definition, registry.allocate_entity_id());
        if (!VELK_CHECK(item != nullptr))
        {
            return nullptr;
        }
        if (simulation.has_audit_log())
        {
            simulation.write_audit_log(fmt::format("Created unit_item : {}", item->to_string()));
        }
        item->setup(simulation.get_random_stream(), *this_unit.get(), purchase_price,
                    std::clamp(build_progress, 0.f, 1.f));
        add_item_to_slot(*item, slot_index);
        unit_items_on_items_changed(simulation, *this, *item);
        return item;
    }

    bool unit_items::try_add_item(simulation& simulation, const unit_item_definition& definition)
    {
        if (definition.item_type == unit_item_type::planet_bonus)
        {
            const std::optional<u32> slot = find_free_slot(unit_item_type::planet_bonus, false);
            if (!slot.has_value() || create_item(simulation, definition, std::nullopt, *slot, 1.f) == nullptr)
            {
                return false;
            }
            // Bonuses first, in the order they are revealed by surveying.
            slot_row& row = get_row(unit_item_type::planet_bonus);
            const auto level_of = [](const unit_item_slot& slot) {
                if (slot.item == nullptr)
                {
                    return std::numeric_limits<i64>::max();
                }
                return slot.item->has_required_surveying_level()
                           ? static_cast<i64>(slot.item->get_required_surveying_level())
                           : i64{0};
            };
            std::stable_sort(row.begin(), row.end(), [&level_of](const unit_item_slot& a, const unit_item_slot& b) {
                return level_of(a) < level_of(b);
            });
            return true;
        }
        const std::optional<u32> slot = find_free_slot(definition.item_type, false);
        return slot.has_value() && create_item(simulation, definition, definition.price, *slot, 1.f) != nullptr;
    }

    void unit_items::remove_item(simulation& simulation, unit_item& item)
    {
        remove_item_from_slot(item);
        unit_items_on_items_changed(simulation, *this, item);
        item.set_released();
        simulation.get_unit_items().destroy_entity(&item);
    }

    void unit_items::release_all_items(simulation& simulation)
    {
        while (!_all_items.empty())
        {
            remove_item(simulation, *_all_items.back());
        }
    }

    void serialize(serializer& s, unit_item_slot& slot)
    {
        serialize_entity_ptr(s, "item", slot.item);
        // Interface state never enters a comparison between peers.
        const simulation_serializer_params* const params = simulation_serializer_params::get(s);
        if (params == nullptr || !params->is_presentation_data_left_out)
        {
            serialize(s, "has_unlock_been_viewed", slot.has_unlock_been_viewed);
        }
    }

    void serialize(serializer& s, unit_items& items)
    {
        serialize_entity_ptr_vector(s, "all_items", items._all_items);
        serialize_entity_ptr_vector(s, "known_items", items._known_items);
        begin_fixed_size_array(s, "slots", items._slots.size());
        for (unit_items::slot_row& row : items._slots)
        {
            begin_fixed_size_array_element(s, row.size());
            for (unit_item_slot& slot : row)
            {
                serialize_element_object(s, slot);
            }
            end_array_element(s);
        }
        end_array(s);
    }

    u32 make_checksum(const unit_items& items, checksum_trace* trace)
    {
        u32 checksum = checksum_entity_ids(items.get_all_items()) + checksum_entity_ids(items.get_known_items());
        for (const unit_item_type type :
             {unit_item_type::ship_component, unit_item_type::planet_component, unit_item_type::planet_bonus})
        {
            const unit_items::slot_row& row = items.get_slots(type);
            for (u32 index = 0; index < unit_items::slots_per_type; ++index)
            {
                checksum += checksum_entity_id(row[index].item) * (index + 1);
            }
        }
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("unit.items:{}", checksum));
        }
        return checksum;
    }
} // namespace velk
