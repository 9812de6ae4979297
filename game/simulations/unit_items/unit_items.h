#pragma once

#include "engine/utility/integer_types.h"
#include "game/simulations/players/economy/asset_values.h"
#include "game/simulations/unit_items/unit_item_type.h"
#include "game/simulations/units/this_unit_ptr.h"

#include <array>
#include <optional>
#include <vector>

namespace velk
{
    class checksum_trace;
    class serializer;
    class simulation;
    class unit_item;
    class unit_item_definition;

    // One item slot of a unit.
    struct unit_item_slot
    {
        unit_item* item = nullptr;
        // Interface state the simulation keeps but never reads.
        bool has_unlock_been_viewed = false;
    };

    // The items a unit carries: one row of eight slots per item type and the
    // lists of its items: creating items into slots, building them, moving
    // and removing them. Buying through the purchase query, the player's
    // item inventory and the items' effects come with their owners.
    class unit_items
    {
      public:
        static constexpr u32 slots_per_type = 8;
        using slot_row = std::array<unit_item_slot, slots_per_type>;

        // One item update of a row (the tick runs it for ship components,
        // then planet components): items whose slot came into use are built
        // there, then the first unfinished item that can build advances.
        void update(simulation& simulation, f32 elapsed_seconds, unit_item_type type);

        // The first empty slot of the type below the slot count, or none.
        std::optional<u32> find_free_slot(unit_item_type type, bool is_future) const;
        // A new item of the definition in the empty slot, set up with the
        // price and progress and logged ("Created unit_item : {}"); none for
        // a slot outside the row or taken.
        unit_item* create_item(simulation& simulation, const unit_item_definition& definition,
                               const std::optional<asset_values>& purchase_price, u32 slot_index, f32 build_progress);
        // A finished item of the definition in the first free slot, with the
        // definition's price as its purchase price (a planet bonus without
        // one, re-ordering the bonuses by surveying level); false when no
        // slot is free.
        bool try_add_item(simulation& simulation, const unit_item_definition& definition);
        // Takes the item out of its slot and releases it.
        void remove_item(simulation& simulation, unit_item& item);
        // Releases every item, the last put in first (the unit goes).
        void release_all_items(simulation& simulation);

        // The slots of an item type's row; row 0 for a type outside the three.
        const slot_row& get_slots(unit_item_type type) const;
        const std::vector<unit_item*>& get_all_items() const { return _all_items; }
        const std::vector<unit_item*>& get_known_items() const { return _known_items; }

        // The number of slots of the type the unit may use (with is_future,
        // once queued research and upgrades are done): for ship components
        // the last step of the unit definition's "items" levels that applies
        // (a step with a level needs the unit's levels to reach it, one
        // without needs its owner to meet the prerequisites); for planet
        // components the planet's; 3 planet bonuses.
        u64 get_slot_count(unit_item_type type, bool is_future) const;
        // The slot holding the item in its row, or none.
        std::optional<u32> find_slot_index(const unit_item& item) const;

        // Puts the item into the empty slot of its definition's row and
        // lists it; the slot is built when it lies below the current slot
        // count. False (nothing changes) for a slot outside the row or taken.
        bool add_item_to_slot(unit_item& item, u32 slot_index);
        // Takes the item out of its slot and lists; false when it sits in
        // none. The item itself is not changed.
        bool remove_item_from_slot(unit_item& item);
        // Moves a ship or planet component to another slot of its row: the
        // two slots trade their items and each item is built by whether its
        // new slot lies below the current slot count. A planet bonus, an
        // item in no slot or a target at or past the future slot count
        // changes nothing; the answer is whether the item moved.
        bool move_item(unit_item& item, u32 target_index);

        // The teardown checks: no item listed, none known, then no slot of
        // the three rows holding one; a failure is reported.
        bool check_teardown() const;

        this_unit_ptr this_unit;

      private:
        friend void serialize(serializer& s, unit_items& items);

        slot_row& get_row(unit_item_type type);

        std::vector<unit_item*> _all_items;
        std::vector<unit_item*> _known_items;
        std::array<slot_row, static_cast<u32>(unit_item_type::count)> _slots{};
    };

    // "item" (an entity id) and "has_unlock_been_viewed" (left out of
    // checksum snapshots).
    void serialize(serializer& s, unit_item_slot& slot);
    // "all_items" and "known_items" as entity ids, "slots" as three rows of
    // eight records ("item", "has_unlock_been_viewed"; the interface flag
    // stays out of checksum snapshots).
    void serialize(serializer& s, unit_items& items);
    // The ids of the lists and of each slot's item; with a trace, writes
    // "unit.items:{}".
    u32 make_checksum(const unit_items& items, checksum_trace* trace);
} // namespace velk
