#pragma once

#include "game/simulations/entities/entity.h"
#include "game/simulations/players/player_index.h"

#include <functional>
#include <vector>

namespace velk
{
    class simulation;
    class unit;
    class unit_item;

    // Which of the units a command names it applies to (the filters of
    // command_unit_filters.h); empty for every unit.
    using command_unit_filter = std::function<bool(const unit&)>;

    // The only gate between a command's ids and the game state. A unit
    // counts when the id names a live unit, the player may control it and
    // the filter, when there is one, accepts it; others are left out
    // silently.

    // The units of the ids that count, in the order of the ids; an id given
    // twice gives its unit twice.
    std::vector<unit*> get_commanded_units(simulation& simulation, const std::vector<entity_id>& unit_ids,
                                           player_index player, command_unit_filter filter = {});

    // The unit of the id when it counts, else none.
    unit* get_commanded_unit(simulation& simulation, entity_id unit_id, player_index player,
                             command_unit_filter filter = {});

    // The live unit item of the id when a unit carries it and the player may
    // control that unit, else none.
    unit_item* get_commanded_unit_item(simulation& simulation, entity_id unit_item_id, player_index player);
} // namespace velk
