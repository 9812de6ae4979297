#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/queries/simulation_query_status.h"
#include "game/simulations/time/simulation_tick.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class serializer;
    class simulation;
    class unit_item_definition;

    // One kind of item a player holds: a finite item with its count, or an
    // infinite one (no count) that may be bought again and again.
    struct player_unit_item_inventory_entry
    {
        const unit_item_definition* item_definition = nullptr;
        simulation_tick first_added_tick;
        std::optional<u64> available_count;
    };

    // Whether an item can join the inventory: only components; an infinite
    // item only once.
    struct can_add_unit_item_to_inventory_query
    {
        bool is_valid_type = false;
        bool is_finite = false;
        bool is_already_in_inventory = false;

        simulation_query_status get_status() const;
    };

    // Whether one item can be taken from the inventory.
    struct can_take_unit_item_from_inventory_query
    {
        bool is_in_inventory = false;
        // Only for a finite item in the inventory.
        std::optional<u64> available_count;

        simulation_query_status get_status() const;
    };

    // The ship and planet components a player may put on its units: one
    // list per item type (planet bonuses never enter), each definition at
    // most once.
    class player_unit_item_inventory
    {
      public:
        static constexpr u32 type_count = 3;

        can_add_unit_item_to_inventory_query make_item_status(const unit_item_definition& definition) const;
        // Adds one: a finite item already held counts one more; otherwise a
        // new entry, first added now. The caller asks make_item_status first.
        void add_item(simulation& simulation, const unit_item_definition& definition);
        can_take_unit_item_from_inventory_query get_available_count(const unit_item_definition& definition) const;
        // Takes one finite item when the query allows it (the entry stays, at
        // 0); an infinite item is not used up.
        can_take_unit_item_from_inventory_query take_item(const unit_item_definition& definition);

        const std::vector<player_unit_item_inventory_entry>& get_entries(u32 type) const { return _entries[type]; }
        bool has_built_first_capital_ship_item() const { return _has_built_first_capital_ship_item; }
        void set_has_built_first_capital_ship_item() { _has_built_first_capital_ship_item = true; }

      private:
        friend void serialize(serializer& s, player_unit_item_inventory& inventory);
        friend u32 make_checksum(const player_unit_item_inventory& inventory);

        player_unit_item_inventory_entry* find_entry(const unit_item_definition& definition);
        const player_unit_item_inventory_entry* find_entry(const unit_item_definition& definition) const;

        std::array<std::vector<player_unit_item_inventory_entry>, type_count> _entries;
        bool _has_built_first_capital_ship_item = false;
    };

    // "item_definition" (its id), "first_added_tick", "available_count".
    void serialize(serializer& s, player_unit_item_inventory_entry& entry);
    // "potentially_buildable_unit_items" (three lists of entries:
    // "item_definition", "first_added_tick", "available_count") and
    // "has_built_first_capital_ship_item". An entry naming no item
    // definition, one in another type's list or a second entry of a
    // definition is a reader error.
    void serialize(serializer& s, player_unit_item_inventory& inventory);
    // The three lists weighted by type position (each entry: its
    // definition id's text, its tick, F(count) + 1 when counted) and the flag.
    u32 make_checksum(const player_unit_item_inventory& inventory);
} // namespace velk
