#pragma once

#include "game/simulations/units/structures/structure_slot_type.h"

#include <optional>

namespace velk
{
    class planet_data;
    class unit_item;
    class unit_items;
    struct unit_item_planet_modifier;

    // Whether an item's planet modifier applies to the planet: always, or
    // only on the planet type it names.
    bool does_planet_modifier_apply(const planet_data& planet, const unit_item_planet_modifier& modifier);

    // Rebuilds the planet's item tables from its items: each applying planet
    // modifier's value at the item's level joins the future table, and the
    // current one once the item is finished; then the planet applies the
    // changes (health and shields lowered to their maxima).
    void update_item_modifier_values(planet_data& planet, const unit_items& items);

    // The slot type whose structures would no longer fit without the
    // finished planet component: its structure-slot modifiers that apply
    // (each value at its level rounded down) against the free slots of the
    // type, civilian first; none when both fit.
    std::optional<structure_slot_type> find_structure_slots_used_by_item(const planet_data& planet,
                                                                         const unit_item& item);
} // namespace velk
