#include "game/simulations/players/economy/player_unit_item_inventory.h"

#include "engine/serialization/serialize.h"
#include "engine/serialization/serialize_array.h"
#include "engine/serialization/serialize_named_integral.h"
#include "engine/serialization/serialize_object.h"
#include "engine/utility/checksum.h"
#include "engine/utility/fletcher32.h"
#include "game/simulations/checksums/checksum_terms.h"
#include "game/simulations/serialization/simulation_serialization.h"
#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item_definition.h"

#include <fmt/format.h>

#include <algorithm>

namespace velk
{
    simulation_query_status can_add_unit_item_to_inventory_query::get_status() const
    {
        if (!is_valid_type)
        {
            return simulation_query_status(simulation_query_status_type::item_type_is_not_valid_for_player_inventory);
        }
        if (!is_finite && is_already_in_inventory)
        {
            return simulation_query_status(simulation_query_status_type::item_is_infinite_and_already_in_inventory);
        }
        return simulation_query_status(simulation_query_status_type::ok);
    }

    simulation_query_status can_take_unit_item_from_inventory_query::get_status() const
    {
        if (!is_in_inventory)
        {
            return simulation_query_status(simulation_query_status_type::item_is_not_in_player_inventory);
        }
        if (available_count.has_value() && *available_count == 0)
        {
            return simulation_query_status(simulation_query_status_type::item_is_finite_and_available_count_is_zero);
        }
        return simulation_query_status(simulation_query_status_type::ok);
    }

    player_unit_item_inventory_entry* player_unit_item_inventory::find_entry(const unit_item_definition& definition)
    {
        return const_cast<player_unit_item_inventory_entry*>(std::as_const(*this).find_entry(definition));
    }

    const player_unit_item_inventory_entry* player_unit_item_inventory::find_entry(
        const unit_item_definition& definition) const
    {
        const u32 type = static_cast<u32>(definition.item_type);
        if (type >= type_count)
        {
            return nullptr;
        }
        const std::vector<player_unit_item_inventory_entry>& entries = _entries[type];
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&definition](const auto& entry) { return entry.item_definition == &definition; });
        return it != entries.end() ? &*it : nullptr;
    }

    can_add_unit_item_to_inventory_query player_unit_item_inventory::make_item_status(
        const unit_item_definition& definition) const
    {
        can_add_unit_item_to_inventory_query query;
        query.is_valid_type = definition.is_component();
        query.is_finite = definition.is_finite;
        query.is_already_in_inventory = find_entry(definition) != nullptr;
        return query;
    }

    void player_unit_item_inventory::add_item(simulation& simulation, const unit_item_definition& definition)
    {
        if (!VELK_CHECK(definition.is_component()))
        {
            return;
        }
        if (player_unit_item_inventory_entry* entry = definition.is_finite ? find_entry(definition) : nullptr)
        {
            if (VELK_CHECK(entry->available_count.has_value()))
            {
                ++*entry->available_count;
            }
            return;
        }
        player_unit_item_inventory_entry entry;
        entry.item_definition = &definition;
        entry.first_added_tick = simulation.get_current_tick();
        if (definition.is_finite)
        {
            entry.available_count = 1;
        }
        _entries[static_cast<u32>(definition.item_type)].push_back(entry);
    }

    can_take_unit_item_from_inventory_query player_unit_item_inventory::get_available_count(
        const unit_item_definition& definition) const
    {
        can_take_unit_item_from_inventory_query query;
        const player_unit_item_inventory_entry* const entry = find_entry(definition);
        query.is_in_inventory = entry != nullptr;
        if (entry != nullptr && definition.is_finite)
        {
            query.available_count = entry->available_count.value_or(0);
        }
        return query;
    }

    can_take_unit_item_from_inventory_query player_unit_item_inventory::take_item(
        const unit_item_definition& definition)
    {
        const can_take_unit_item_from_inventory_query query = get_available_count(definition);
        if (!query.get_status().is_ok() || !definition.is_finite)
        {
            return query;
        }
        player_unit_item_inventory_entry* const entry = find_entry(definition);
        if (VELK_CHECK(entry != nullptr && entry->available_count.has_value() && *entry->available_count > 0))
        {
            --*entry->available_count;
        }
        return query;
    }

    void serialize(serializer& s, player_unit_item_inventory_entry& entry)
    {
        serialize_resource_definition_ptr(s, "item_definition", entry.item_definition);
        serialize_raw_id(s, "first_added_tick", entry.first_added_tick);
        serialize_optional_size(s, "available_count", entry.available_count);
    }

    void serialize(serializer& s, player_unit_item_inventory& inventory)
    {
        // A list holds each item at most once: no more entries than that.
        constexpr u64 max_entries = 4096;
        begin_fixed_size_array(s, "potentially_buildable_unit_items", player_unit_item_inventory::type_count);
        for (u32 type = 0; type < player_unit_item_inventory::type_count; ++type)
        {
            std::vector<player_unit_item_inventory_entry>& entries = inventory._entries[type];
            serialize_vector_element(s, entries, {}, max_entries);
            if (!s.is_reading())
            {
                continue;
            }
            for (std::size_t i = 0; i < entries.size(); ++i)
            {
                const unit_item_definition* const definition = entries[i].item_definition;
                const bool is_repeated =
                    std::any_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(i),
                                [definition](const auto& earlier) { return earlier.item_definition == definition; });
                if (definition == nullptr || static_cast<u32>(definition->item_type) != type ||
                    definition->is_finite != entries[i].available_count.has_value() || is_repeated)
                {
                    s.get_reader().add_error(fmt::format("unit_item_inventory: bad entry. type={} index={}", type, i));
                    entries.clear();
                    break;
                }
            }
        }
        end_array(s);
        serialize(s, "has_built_first_capital_ship_item", inventory._has_built_first_capital_ship_item);
    }

    u32 make_checksum(const player_unit_item_inventory& inventory)
    {
        u32 checksum = 0;
        for (u32 type = 0; type < player_unit_item_inventory::type_count; ++type)
        {
            const u32 list =
                make_list_checksum(inventory._entries[type], [](const player_unit_item_inventory_entry& entry) {
                    return checksum_text(entry.item_definition != nullptr ? entry.item_definition->get_id().get_text()
                                                                          : "") +
                           entry.first_added_tick.raw_value() +
                           (entry.available_count.has_value() ? fletcher32_of(*entry.available_count) + 1 : 0u);
                });
            checksum += list * (type + 1);
        }
        return checksum + checksum_bool(inventory._has_built_first_capital_ship_item);
    }
} // namespace velk
