#include "game/simulations/commands/commanded_units.h"

#include "game/simulations/simulation.h"
#include "game/simulations/unit_items/unit_item.h"
#include "game/simulations/units/simulation_units.h"
#include "game/simulations/units/unit.h"

namespace velk
{
    namespace
    {
        unit* find_commanded_unit(simulation& simulation, entity_id unit_id, player_index player,
                                  const command_unit_filter& filter)
        {
            unit* const found = simulation.get_units().find_unit(unit_id);
            if (found == nullptr || !found->can_be_controlled_by(player) || (filter && !filter(*found)))
            {
                return nullptr;
            }
            return found;
        }
    } // namespace

    std::vector<unit*> get_commanded_units(simulation& simulation, const std::vector<entity_id>& unit_ids,
                                           player_index player, command_unit_filter filter)
    {
        std::vector<unit*> units;
        units.reserve(unit_ids.size());
        for (const entity_id id : unit_ids)
        {
            if (unit* const found = find_commanded_unit(simulation, id, player, filter))
            {
                units.push_back(found);
            }
        }
        return units;
    }

    unit* get_commanded_unit(simulation& simulation, entity_id unit_id, player_index player, command_unit_filter filter)
    {
        return find_commanded_unit(simulation, unit_id, player, filter);
    }

    unit_item* get_commanded_unit_item(simulation& simulation, entity_id unit_item_id, player_index player)
    {
        unit_item* const item = simulation.get_unit_items().find_entity(unit_item_id);
        if (item == nullptr || item->get_carrier() == nullptr || !item->get_carrier()->can_be_controlled_by(player))
        {
            return nullptr;
        }
        return item;
    }
} // namespace velk
