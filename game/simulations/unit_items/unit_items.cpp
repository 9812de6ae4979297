#include "game/simulations/unit_items/unit_items.h"

#include "engine/collections/collection_functions.h"
#include "game/simulations/checksums/checksum_trace.h"
#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/player.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_items_definition.h"
#include "game/simulations/units/levels/unit_levels.h"
#include "game/simulations/units/unit.h"
#include "game/simulations/units/unit_component_teardown.h"

#include <fmt/format.h>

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

    u32 make_checksum(const unit_items&, checksum_trace* trace)
    {
        const u32 checksum = 0;
        if (trace != nullptr)
        {
            trace->write_line(fmt::format("unit.items:{}", checksum));
        }
        return checksum;
    }
} // namespace velk
