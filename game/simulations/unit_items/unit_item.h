#pragma once

#include "game/simulations/entities/definition_entity.h"
#include "game/simulations/unit_items/unit_item_definition.h"

namespace velk
{
    class unit;

    // An item a unit carries.
    // Its state comes with its own subsystem.
    class unit_item final : public definition_entity<unit_item_definition>
    {
      public:
        using definition_entity::definition_entity;

        // The unit whose item slots hold the item; none while it is in a
        // player's inventory.
        unit* get_carrier() const { return _carrier; }
        void set_carrier(unit* carrier) { _carrier = carrier; }

        // Hidden planet bonuses become known by surveying; every other item
        // is known from its creation.
        bool is_known() const { return _is_known; }
        void set_is_known(bool is_known) { _is_known = is_known; }

        // Whether the unit may use the slot the item sits in; an item bought
        // into a future slot waits until the unit's slot count covers it.
        bool is_item_slot_built() const { return _is_item_slot_built; }
        void set_is_item_slot_built(bool is_built) { _is_item_slot_built = is_built; }

      private:
        unit* _carrier = nullptr;
        bool _is_known = true;
        bool _is_item_slot_built = false;
    };
} // namespace velk
