// What a planet adds to its owner's trade capacity.

#include "game/simulations/planets/planet_data.h"
#include "game/simulations/players/npc/npc_definition.h"
#include "game/simulations/players/player.h"
#include "game/simulations/players/player_definition.h"
#include "game/simulations/players/territory/player_territory_definitions.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/unit_items/unit_items.h"
#include "game/simulations/units/unit.h"

#include <algorithm>

namespace velk
{
    namespace
    {
        // The trade capacity a faction owner gives all its planets; none
        // for a playable owner.
        const trade_points* planet_trade_npc_capacity(const unit* planet)
        {
            const player* owner = planet != nullptr ? planet->get_owner_player() : nullptr;
            if (owner == nullptr || !owner->is_npc() || owner->get_definition() == nullptr ||
                owner->get_definition()->npc == nullptr)
            {
                return nullptr;
            }
            return &owner->get_definition()->npc->simple_trade_capacity;
        }
    } // namespace

    std::optional<u64> planet_data::get_trade_capacity_level(bool is_future) const
    {
        if (const trade_points* npc = planet_trade_npc_capacity(this_unit.get()))
        {
            return *npc == trade_points{} ? std::nullopt : std::optional<u64>{0};
        }
        const player_planet_type_definition* entry = get_owner_planet_type_definition();
        const u64 count = finished_building_trade_port_structures.size() + (is_future ? building_trade_port_count : 0);
        if (entry == nullptr || entry->trade_capacity_levels.empty() || count == 0)
        {
            return std::nullopt;
        }
        return std::min<u64>(count, entry->trade_capacity_levels.size()) - 1;
    }

    std::optional<trade_points> planet_data::get_trade_capacity(bool is_future) const
    {
        const std::optional<u64> level = get_trade_capacity_level(is_future);
        if (!level.has_value())
        {
            return std::nullopt;
        }
        const trade_points* const npc = planet_trade_npc_capacity(this_unit.get());
        trade_points capacity =
            npc != nullptr ? *npc : get_owner_planet_type_definition()->trade_capacity_levels[*level];
        // The planet's items add theirs: every one for the future, else the finished ones.
        const unit_items* const items = this_unit.get() != nullptr ? this_unit.get()->get_items() : nullptr;
        if (items != nullptr)
        {
            for (const unit_item* item : items->get_all_items())
            {
                const std::optional<trade_points>& added = item->get_definition()->trade_capacity;
                if (added.has_value() && (is_future || item->is_finished_building()))
                {
                    capacity.import_points += added->import_points;
                    for (std::size_t i = 0; i < capacity.export_points.size(); ++i)
                    {
                        capacity.export_points[i] += added->export_points[i];
                    }
                }
            }
        }
        return capacity;
    }
} // namespace velk
